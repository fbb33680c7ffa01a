# SLOT chooses the slot that PAGE and ORG's page operand remap; a page may be
# shown in two slots at once, and a byte stored through either window is
# seen through both. The mapping outlives the pass, so the source sets it up
# again at its start.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device ZXSPECTRUM128
 slot 3
 page 7
 slot 1
 page 5
 output "out.bin"
 org 0xC000
 db $$
 page 3
 org 0x4000
 db $$,0x31
 slot 3
 page 3
 org 0xC002
 db 0x32
 savebin "win1.bin",0x4000,3
 savebin "win3.bin",0xC000,3
 org 0x8000,4
 db $$
 org 0xC000
 db $$
 savebin "edge.bin",0x7FFF,3
=== out out.bin
07              ; slot 3 shows page 7
03 31           ; slot 1 now shows page 3
32              ; through slot 3, which shows page 3 too
02              ; org 0x8000,4 remaps slot 3, not slot 2
04
=== out win1.bin
03 31 32
=== out win3.bin
03 31 32
=== out edge.bin
00 02 00
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 23 lines, work time: <TIME> seconds.
