# Inside a displacement block the bytes land in memory at the real address
# while '$' has the displaced one.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device ZXSPECTRUM48
 org 0x8000
 disp 0x4000
 dw $
 ent
 dw $
 savebin "real.bin",0x8000,4
 savebin "shown.bin",0x4000,2
=== out real.bin
00 40 02 80
=== out shown.bin
00 00
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 9 lines, work time: <TIME> seconds.
