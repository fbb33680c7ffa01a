# A DEFARRAY name followed by [index] stands for that cell, counted from 0.
# An index past the last cell or below 0 is reported from pass 3 on and ends
# the line there (here leaving a DB without operands).
exit: 2
args: --nologo --tarvex-mode main.asm
=== file main.asm
 output out.bin
 DEFARRAY T 10,20,30
 db T[1],T[0],T [2]
 db T[3]
 db T[-1]
=== stdout
@passes 0 2 6
Errors: 10, warnings: 0, compiled: 6 lines, work time: <TIME> seconds.
=== stderr
main.asm(4):: error: Expression expected
main.asm(5):: error: Expression expected
main.asm(4):: error: Cell of array not found
main.asm(4):: error: Expression expected
main.asm(5):: error: Number of cell must be positive
main.asm(5):: error: Expression expected
error: Cell of array not found
error: Expression expected
error: Number of cell must be positive
error: Expression expected
=== out out.bin
14 0A 1E
