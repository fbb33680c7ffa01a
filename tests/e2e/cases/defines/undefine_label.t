# UNDEFINE of a label removes it in pass 1 only, so the second definition is
# no duplicate there; from pass 2 on both lines define the one label, and
# pass 3 sees each of them change the value the other left.
args: --nologo --tarvex-mode --raw=out.bin main.asm
=== file main.asm
lbl EQU 1
 UNDEFINE lbl
lbl EQU 2
 db lbl
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
Pass 3 complete (0 errors).
Pass 4 complete.
Errors: 0, warnings: 2, compiled: 5 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: warning: Label has different value in pass 3: previous value 2 not equal 1
main.asm(3):: warning: Label has different value in pass 3: previous value 1 not equal 2
=== out out.bin hex
02
