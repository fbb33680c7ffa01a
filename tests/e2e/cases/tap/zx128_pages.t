# A 128 KB program with bytes in pages 1 and 7: the 116-byte loader gets room
# for six page entries, two of them used (page, address seen through slot 3,
# length), the slot-3 page 7 and the entry count; then a block per page
# entry and the main block.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum128
 page 1 : org 0C010h : db 5
 page 7 : org 0C000h : db 7,0,8
 org 8000h : db 9
 savetap "pages.tap",8000h
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 6 lines, work time: <TIME> seconds.
=== out pages.tap at 0x39
13 00 00 03 4C 6F 61 64 65 72 20 20 20 20 92 00 00 5E 00 00
=== out pages.tap at 0x4E
94 00 FF 3E 38 32 8D 5C CD 6B 0D 3A 6B 5E
=== out pages.tap at 0xBC
00 00 80 00 80 01 00 07 02  ; flag, start, main block, slot-3 page, entries
01 10 C0 01 00  07 00 C0 03 00  00*20
=== out pages.tap at 0xE4
03 00 FF 05 FA  05 00 FF 07 00 08 F0  03 00 FF 09 F6
=== size pages.tap 245
