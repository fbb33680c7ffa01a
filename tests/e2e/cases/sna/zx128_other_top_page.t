# With page 0 in slot 3 the third bank is page 0, the port value 10h, and the
# remaining pages are 1, 3, 4, 6 and 7. An address above FFFFh is cut to
# 16 bits.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum128
 page 7 : org 0C000h : db 17h
 page 0 : org 0C000h : db 10h
 savesna "game.sna",18000h
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 5 lines, work time: <TIME> seconds.
=== size game.sna 131103
=== out game.sna at 0x801B
10
=== out game.sna at 0xC01B
00 80 10 00
=== out game.sna at 0x1C01F
17
