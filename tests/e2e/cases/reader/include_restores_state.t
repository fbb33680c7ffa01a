# After an INCLUDE the including file goes on with the next unread byte of its
# chunk, with its own line numbers, and with the rest of the INCLUDE statement
# as it was (no text of the included file leaks into it), also when the
# INCLUDE is followed by another statement on the same line.
exit: 2
=== file main.asm
 before
 include "inc.asm"
 after1: after2
 include "inc.asm": tail
=== file inc.asm
 a_statement_longer_than_the_include_lines 1,2,3,4,5,6,7,8
 x2
=== stdout
@passes 0 0 8
Errors: 16, warnings: 0, compiled: 11 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: error: Unrecognized instruction: before
inc.asm(1):: error: Unrecognized instruction: a_statement_longer_than_the_include_lines 1,2,3,4,5,6,7,8
inc.asm(2):: error: Unrecognized instruction: x2
main.asm(3):: error: Unrecognized instruction: after1
main.asm(3):: error: Unrecognized instruction: after2
inc.asm(1):: error: Unrecognized instruction: a_statement_longer_than_the_include_lines 1,2,3,4,5,6,7,8
inc.asm(2):: error: Unrecognized instruction: x2
main.asm(4):: error: Unrecognized instruction: tail
error: Unrecognized instruction: before
error: Unrecognized instruction: a_statement_longer_than_the_include_lines 1,2,3,4,5,6,7,8
error: Unrecognized instruction: x2
error: Unrecognized instruction: after1
error: Unrecognized instruction: after2
error: Unrecognized instruction: a_statement_longer_than_the_include_lines 1,2,3,4,5,6,7,8
error: Unrecognized instruction: x2
error: Unrecognized instruction: tail
