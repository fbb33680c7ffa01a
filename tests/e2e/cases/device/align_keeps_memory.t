# Alignment without a fill byte writes zero bytes to the output file but
# leaves device memory as it was; with a fill byte, and for DS, the bytes go
# to both.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device ZXSPECTRUM48
 output "out.bin"
 org 0x5800
 db 1
 align 4
 db 2
 align 8,0xEE
 ds 2
 savebin "mem.bin",0x5800,12
=== out out.bin
01 00 00 00 02 EE EE EE 00 00
=== out mem.bin
01 38 38 38 02 EE EE EE 00 00 38 38
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 10 lines, work time: <TIME> seconds.
