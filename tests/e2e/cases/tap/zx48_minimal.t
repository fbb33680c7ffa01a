# A 48 KB program with three bytes at 8000h, an untouched screen and BASIC
# stack: the BASIC loader (header and data), the machine-code loader at 5E00h
# with its parameters (no screen, start 8000h, block 8000h, length 3), and one
# main block holding just the program's bytes. Bytes at 5B00h and 5DFFh,
# beside the system variables, are neither saved nor warned about.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum48
 org 5B00h : db 1
 org 5DFFh : db 1
 org 8000h
start: db 1,2,3
 savetap "game.tap"
 end start
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 7 lines, work time: <TIME> seconds.
=== out game.tap
13 00 00 00 4C 6F 61 64 65 72 20 20 20 20 20 00 0A 00 20 00 3B
22 00 FF 00 0A 1C 00 FD B0 22 32 34 30 36 33 22 3A FB 3A EF 22 22 AF 3A F9 C0 B0 22 32 34 30 36 34 22 0D A6
13 00 00 03 4C 6F 61 64 65 72 20 20 20 20 34 00 00 5E 00 00 58
36 00 FF 3E 38 32 8D 5C CD 6B 0D 3A 2D 5E B7 28 0D DD 21 00 40 11 00 1B 3E FF 37 CD 56 05 2A 2E 5E E5 DD
   2A 30 5E ED 5B 32 5E 3E FF 37 C3 56 05 00 00 80 00 80 03 00 2D
05 00 FF 01 02 03 FF
