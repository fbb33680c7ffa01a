# A memory image that cannot be created stops the run.
args: --nologo --tarvex-mode main.asm
exit: 4
=== file main.asm
 device ZXSPECTRUM48
 savebin "nodir/a.bin",0
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
=== stderr
main.asm(2):: error: Error opening file: nodir/a.bin
