# Text left after a statement is reported from pass 3 on with the rest of
# the line; so is a second statement on a line that has no separating colon.
exit: 2
=== file main.asm
 output out.bin
 nop xyz
lbl inc a b c
 nop /* comment */ nop
=== stdout
@passes 0 0 3
Errors: 6, warnings: 0, compiled: 5 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: Unexpected: xyz
main.asm(3):: error: Unexpected: b c
main.asm(4):: error: Unexpected: nop
error: Unexpected: xyz
error: Unexpected: b c
error: Unexpected: nop
=== out out.bin
00 3C 00
