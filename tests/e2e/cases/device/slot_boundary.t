# A byte stored at the last address of a slot is followed by the first byte
# of the page shown in the next slot.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device ZXSPECTRUM128
 slot 2
 page 6
 org 0x7FFF
 db 1,2
 slot 3
 page 6
 savebin "next.bin",0xC000,1
 page 5
 savebin "last.bin",0xFFFF,1
=== out next.bin
02
=== out last.bin
01
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 11 lines, work time: <TIME> seconds.
