# A count that uses a label defined later is a forward reference in pass 1,
# where it counts 0 and opens no block; from pass 2 on the body repeats.
args: --nologo --tarvex-mode --raw=out.bin main.asm
exit: 2
=== file main.asm
 DUP n
 db 5
 EDUP
n EQU 2
=== stdout
Pass 1 complete (1 errors).
Pass 2 complete (1 errors).
Pass 3 complete (1 errors).
Pass 4 complete.
Errors: 1, warnings: 0, compiled: 17 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: error: [DUP/REPT] Forward reference
=== out out.bin hex
05 05
