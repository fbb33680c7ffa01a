# A 128 KB snapshot: pages 5, 2 and the page in slot 3, then the start
# address, the paging port value and a zero, then the other pages of 0..7
# in ascending order. Each page is marked with its number at its first byte.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum128
 slot 3
 page 0 : org 0C000h : db 10h
 page 1 : org 0C000h : db 11h
 page 2 : org 0C000h : db 12h
 page 3 : org 0C000h : db 13h
 page 4 : org 0C000h : db 14h
 page 5 : org 0C000h : db 15h
 page 6 : org 0C000h : db 16h
 page 7 : org 0C000h : db 17h
 savesna "game.sna",8000h
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 12 lines, work time: <TIME> seconds.
=== size game.sna 131103
=== out game.sna at 0
00 5827 0000 0000 0000 0000 0000 0000 3A5C 0000 00 00 0000 0060 01 07
=== out game.sna at 27
15
=== out game.sna at 0x401B
12
=== out game.sna at 0x801B
17
=== out game.sna at 0xC01B
00 80 17 00 10
=== out game.sna at 0x1001F
11
=== out game.sna at 0x1401F
13
=== out game.sna at 0x1801F
14
=== out game.sna at 0x1C01F
16
