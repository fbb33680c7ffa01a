# The 48 KB model starts with the memory of a BASIC that runs RANDOMIZE
# USR 32768: white screen attributes, its system variables and, at the top
# of memory, its stack and the user-defined graphics; all else is zero.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device ZXSPECTRUM48
 savebin "screen.bin",0x4000,0x1800
 savebin "attr.bin",0x5800,0x300
 savebin "gap.bin",0x5B00,0x100
 savebin "vars.bin",0x5C00,257
 savebin "free.bin",0x5D01,0xFF2D-0x5D01
 savebin "stack.bin",0xFF2D
 savebin "rom.bin",0,0x4000
=== out screen.bin
00*6144
=== out attr.bin
38*768
=== out gap.bin
00*256
=== out vars.bin
FF 00 00 00 FF 00 00 00 00 23 05 00 00 00 00 00 ; 5C00
01 00 06 00 0B 00 01 00 01 00 06 00 10 00 00 00 ; 5C10
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 ; 5C20
00 00 00 00 00 00 00 3C 40 00 FF C0 01 54 FF 00 ; 5C30
00 00 00 00 FF FE FF 01 38 00 00 CB 5C 00 00 B6 ; 5C40
5C B6 5C CB 5C DB 5C CA 5C CC 5C D4 5C DA 5C CF ; 5C50
00 DC 5C DC 5C DC 5C 2D 92 5C 10 02 00 00 FE FF ; 5C60
01 00 00 00 B6 1A 00 00 E5 00 00 58 FF 00 00 21 ; 5C70
00 5B 21 17 00 40 E0 50 21 18 21 17 01 38 00 38 ; 5C80
00*32 ; 5C90-5CAF
00 00 57 FF FF FF F4 09 A8 10 4B F4 09 C4 15 53 ; 5CB0
81 0F C4 15 52 F4 09 C4 15 50 80 80 F9 C0 33 32 ; 5CC0
37 36 38 00 0E 00 00 00 80 00 0D 80 00 00 00 80 ; 5CD0
00 00 0A 00 00 00 00 00 00 00 00 00 00 00 00 00 ; 5CE0
00*17 ; 5CF0-5D00
=== out free.bin
00*41516
=== out stack.bin
B1 33 E0 5C C2 02 4D 00 DC 5C 00 80 2B 2D 54 00 ; FF2D
2B 2D 2B 2D 65 33 00 00 ED 10 0D 00 09 00 85 1C ; FF3D
10 1C 52 1B 76 1B 03 13 00 3E 00 3C 42 42 7E 42 ; FF4D
42 00 00 7C 42 7C 42 42 7C 00 00 3C 42 40 40 42 ; FF5D
3C 00 00 78 44 42 42 44 78 00 00 7E 40 7C 40 40 ; FF6D
7E 00 00 7E 40 7C 40 40 40 00 00 3C 42 40 4E 42 ; FF7D
3C 00 00 42 42 7E 42 42 42 00 00 3E 08 08 08 08 ; FF8D
3E 00 00 02 02 02 42 42 3C 00 00 44 48 70 48 44 ; FF9D
42 00 00 40 40 40 40 40 7E 00 00 42 66 5A 42 42 ; FFAD
42 00 00 42 62 52 4A 46 42 00 00 3C 42 42 42 42 ; FFBD
3C 00 00 7C 42 42 7C 40 40 00 00 3C 42 42 52 4A ; FFCD
3C 00 00 7C 42 42 7C 44 42 00 00 3C 40 3C 02 42 ; FFDD
3C 00 00 FE 10 10 10 10 10 00 00 42 42 42 42 42 ; FFED
3C 00 00 ; FFFD
=== out rom.bin
00*16384
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 9 lines, work time: <TIME> seconds.
