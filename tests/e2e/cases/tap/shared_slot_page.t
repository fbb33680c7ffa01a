# When slots 1 and 2 show the same page, seven of the eight 128 KB pages are
# outside them: the loader's page table grows to hold all seven entries
# (116 + 35 bytes), and each page follows as its own block.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum128
 slot 2 : page 5
 slot 3
 page 0 : org 0C000h : db 1
 page 1 : org 0C000h : db 1
 page 2 : org 0C000h : db 1
 page 3 : org 0C000h : db 1
 page 4 : org 0C000h : db 1
 page 6 : org 0C000h : db 1
 page 7 : org 0C000h : db 1
 savetap "t.tap",8000h
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 12 lines, work time: <TIME> seconds.
=== out t.tap at 0x39
13 00 00 03 4C 6F 61 64 65 72 20 20 20 20 97 00 00 5E 00 00 FB
99 00 FF 3E 38 32 8D 5C
=== out t.tap at 0xC3
07 07                                ; slot-3 page, entry count
00 00 C0 01 00  01 00 C0 01 00  02 00 C0 01 00  03 00 C0 01 00
04 00 C0 01 00  06 00 C0 01 00  07 00 C0 01 00
=== out t.tap at 0xE9
03 00 FF 01 FE  03 00 FF 01 FE  03 00 FF 01 FE  03 00 FF 01 FE
03 00 FF 01 FE  03 00 FF 01 FE  03 00 FF 01 FE
