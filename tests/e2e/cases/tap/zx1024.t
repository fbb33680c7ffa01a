# The larger models use the extended loader, with room for PagesCount - 2
# entries: 757 + 62 * 5 bytes.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum1024
 org 8000h : db 1
 savetap "big.tap",8000h
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 4 lines, work time: <TIME> seconds.
=== out big.tap at 0x39
13 00 00 03 4C 6F 61 64 65 72 20 20 20 20 2B 04 00 5E 00 00
=== out big.tap at 0x4E
2D 04 FF F3 CD F2 5E FB
=== size big.tap 1154
