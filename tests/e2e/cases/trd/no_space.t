# Files too large for the disk format are refused: 10000h bytes from address
# 0 is above the limit of FEFFh bytes; without a length the file runs to the
# end of memory.
exit: 2
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum48
 emptytrd "disk.trd"
 savetrd "disk.trd","all.C",0
 savetrd "disk.trd","half.C",8000h
=== stdout
@passes 0 0 1
Errors: 1, warnings: 0, compiled: 5 lines, work time: <TIME> seconds.
=== stderr
main.asm(3):: error: No space in TRD image: disk.trd
=== out disk.trd at 0
68 61 6C 66 20 20 20 20 43 00 80 00 80 80 00 01
