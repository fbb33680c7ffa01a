# With nothing stored, the main block is empty: a data block of only the flag
# and the checksum. An explicit start address is taken even after END.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum48
 savetap "empty.tap",1234h
 end 8000h
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 3 lines, work time: <TIME> seconds.
=== size empty.tap 138
=== out empty.tap at 0x39
13 00 00 03 4C 6F 61 64 65 72 20 20 20 20 34 00 00 5E 00 00 58
36 00 FF 3E 38 32 8D 5C CD 6B 0D 3A 2D 5E B7 28 0D DD 21 00 40 11 00 1B 3E FF 37 CD 56 05 2A 2E 5E E5 DD
   2A 30 5E ED 5B 32 5E 3E FF 37 C3 56 05 00 34 12 00 5E 00 00 56
02 00 FF FF
