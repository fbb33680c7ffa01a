# With --exp there is no warning; a missing name and an unknown label are
# reported, and only found labels reach the file.
args: --nologo --exp=names.txt main.asm
exit: 2
=== file main.asm
a EQU 5
 EXPORT 1x
 EXPORT nosuch
 EXPORT a
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
Pass 3 complete (3 errors).
Pass 4 complete.
Errors: 4, warnings: 0, compiled: 5 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: [EXPORT] Syntax error: 1x
main.asm(3):: error: Label not found: nosuch
main.asm(3):: error: [EXPORT] Label not found: nosuch
error: [EXPORT] Syntax error: 1x
=== out names.txt text
a: EQU 0x00000005
