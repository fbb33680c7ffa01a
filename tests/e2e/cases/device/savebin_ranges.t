# SAVEBIN writes from the start address up to the length or the end of
# memory, whichever comes first; no length and a length of 0 both run to
# the end.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device ZXSPECTRUM128
 org 0xFFFE
 db 0xAB,0xCD
 savebin "a.bin",0x8000
 savebin "b.bin",0xC000,0
 savebin "c.bin",0xF000,0x2000
 savebin "d.bin",0,1
 savebin "e.bin",0xFFFE,2
 savebin "f.bin",0xFFF0,0x10
 savebin "g.bin",0,0
=== out a.bin
00*32766 AB CD
=== out b.bin
00*16382 AB CD
=== out c.bin
00*4094 AB CD
=== out d.bin
00
=== out e.bin
AB CD
=== out f.bin
00*14 AB CD
=== out g.bin
00*22528 38*768 00*256   ; 0000-5BFF
0D 03 20 0D FF 00 1E F7 0D 23 02 00 00 00 16 07 ; 5C00
01 00 06 00 0B 00 01 00 01 00 06 00 3E 3F 01 FD ; 5C10
DF 1E 7F 57 E6 07 6F AA 0F 0F 0F CB E5 C3 99 38 ; 5C20
21 00 C0 E5 18 E6 00 3C 40 00 FF CC 01 FC 5F 00 ; 5C30
00 00 FE FF FF 01 00 02 38 00 00 D8 5D 00 00 26 ; 5C40
5D 26 5D 3B 5D D8 5D 3A 5D D9 5D D9 5D D7 5D 00 ; 5C50
00 DB 5D DB 5D DB 5D 2D 92 5C 10 02 00 00 00 00 ; 5C60
00 00 00 00 4A 17 00 00 BB 00 00 58 FF 00 00 00 ; 5C70
00 00 21 17 00 40 E0 50 21 18 21 17 01 38 00 38 ; 5C80
00 00 AF D3 F7 DB F7 FE 1E 28 03 FE 1F C0 CF 31 ; 5C90
3E 01 32 EF 5C C9 00 00 00 00 00 00 00 00 00 00 ; 5CA0
00 00 FF 5F FF FF F4 09 A8 10 4B F4 09 C4 15 53 ; 5CB0
81 0F C9 15 52 34 5B 2F FF FF FF FF 00 00 00 22 ; 5CC0
31 35 36 31 36 22 03 DB 5C 3D 5D A2 00 62 6F 6F ; 5CD0
74 20 20 20 20 42 9D 00 9D 00 01 00 01 00 00 00 ; 5CE0
00 00 00 00 01 08 00 00 00 00 08 FF FF FF 80 00 ; 5CF0
00 FF FA 5C FA 5C 09 00 00 00 00 00 FF 00 00 00 ; 5D00
00 3C 5D FC 5F FF 3C AA 00 00 01 02 F8 5F 00 00 ; 5D10
F7 22 62 ; 5D20
00*41691 AB CD          ; 5D23-FFFF
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 11 lines, work time: <TIME> seconds.
