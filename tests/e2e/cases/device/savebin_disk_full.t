# A memory image that cannot be written completely is reported.
args: --nologo --tarvex-mode main.asm
exit: 2
=== file main.asm
 device ZXSPECTRUM48
 savebin "/dev/full",0x8000
=== stdout
@passes 0 0 1
Errors: 1, warnings: 0, compiled: 3 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: [SAVEBIN] Error writing file (Disk full?): savebin "/dev/full",0x8000
