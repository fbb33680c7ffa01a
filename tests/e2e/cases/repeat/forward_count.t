# A count that uses a label defined later is a forward reference (a
# warning) in pass 1, where it counts 0 and opens no block; from pass 2 on
# the body repeats.
args: --nologo --tarvex-mode --raw=out.bin main.asm
=== file main.asm
 DUP n
 db 5
 EDUP
n EQU 2
=== stdout
@passes 0 0 0
Errors: 0, warnings: 1, compiled: 17 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: warning: [DUP/REPT] Forward reference
=== out out.bin hex
05 05
