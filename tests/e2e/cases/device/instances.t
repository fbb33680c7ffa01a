# An upper-case model name returns to the first instance of that model with
# its memory and its current slot; a lower-case name builds a fresh instance
# every time.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device ZXSPECTRUM48
 slot 1
 org 0x8000
 db 0x11
 device ZXSPECTRUM128
 org 0x8000
 db 0x22
 device ZXSPECTRUM48
 page 2
 savebin "a.bin",0x8000,1
 savebin "s.bin",0x4000,1
 device zxspectrum48
 savebin "fresh.bin",0x8000,1
 savebin "fresh_slot.bin",0x4000,1
 device ZXSPECTRUM128
 device ZXSPECTRUM128
 savebin "b.bin",0x8000,1
=== out a.bin
11
=== out s.bin
11
=== out fresh.bin
00
=== out fresh_slot.bin
00
=== out b.bin
22
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 18 lines, work time: <TIME> seconds.
