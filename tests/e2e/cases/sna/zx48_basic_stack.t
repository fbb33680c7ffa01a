# A 48 KB snapshot of a program that leaves the preloaded BASIC stack alone:
# the registers of a BASIC at rest, SP on that stack, and the start address
# planted in the stack frame at FF3Dh. Pages 1, 2 and 3 follow the header.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum48
 org 8000h
start: db 1,2,3
 savesna "game.sna"
 end start
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 5 lines, work time: <TIME> seconds.
=== size game.sna 49179
=== out game.sna at 0
3F 5827 9B36 0000 4400 2B2D DC5C 0080 3A5C 3CFF 00 00 5400 2DFF 01 07
=== out game.sna at 0x181B
38*768             ; attributes of page 1 at 5800h
=== out game.sna at 0x401B
01 02 03 00        ; page 2 starts at 8000h
=== out game.sna at 0xBF48
B1 33 E0 5C        ; the preloaded stack at FF2Dh
=== out game.sna at 0xBF58
00 80              ; its return address now leads to start
