# A cell beyond the last one or a negative index is reported from pass 3 on;
# a DEFARRAY without name, without cells or with an unterminated <...>
# defines nothing.
args: --nologo --tarvex-mode --raw=out.bin main.asm
exit: 2
=== file main.asm
 DEFARRAY T 10, 20, 30
 T[3]
 T[-1]
 DEFARRAY
 DEFARRAY e
 DEFARRAY f <1,2
 IFDEF f
 db 1
 ENDIF
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (3 errors).
Pass 3 complete (8 errors).
Pass 4 complete.
Errors: 13, warnings: 0, compiled: 10 lines, work time: <TIME> seconds.
=== stderr
main.asm(4):: error: [DEFARRAY] Syntax error
main.asm(5):: error: DEFARRAY must have less one entry
main.asm(6):: error: [DEFARRAY] No closing bracket - <..>
main.asm(2):: error: Cell of array not found
main.asm(3):: error: Number of cell must be positive
main.asm(4):: error: [DEFARRAY] Syntax error
main.asm(5):: error: DEFARRAY must have less one entry
main.asm(6):: error: [DEFARRAY] No closing bracket - <..>
error: Cell of array not found
error: Number of cell must be positive
error: [DEFARRAY] Syntax error
error: DEFARRAY must have less one entry
error: [DEFARRAY] No closing bracket - <..>
=== out out.bin hex
