# A lower-case DEVICE name builds a fresh instance each time it is reached,
# also a thousand times in a repeat block, without the memory of the
# instances left behind adding up; the upper-case name still returns to
# the first instance with its bytes once another model was selected (the
# name of the one selected keeps it).
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device ZXSPECTRUM128
 org 8000h
 db 1
 dup 1000
 device zxspectrum128
 org 8000h
 db 2
 edup
 savebin "last.bin",8000h,2
 device ZXSPECTRUM128
 savebin "same.bin",8000h,2
 device ZXSPECTRUM48
 device ZXSPECTRUM128
 savebin "first.bin",8000h,2
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 10015 lines, work time: <TIME> seconds.
=== out last.bin
02 00
=== out same.bin
02 00
=== out first.bin
01 00
