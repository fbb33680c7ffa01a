# A run writes at most 1024 files: the 1025th save stops it, instead of
# filling the disk.
args: --nologo --tarvex-mode main.asm
exit: 2
=== file main.asm
 device zxspectrum48
 .1025 savebin "mem.bin", 8000h, 16
=== size mem.bin 16
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
=== stderr
main.asm(2):: error: Over 1024 files written in one run
