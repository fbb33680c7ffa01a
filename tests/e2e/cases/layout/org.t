# ORG sets the address that '$' and labels see; the output file stays flat,
# and without a device the address counts on past 0xFFFF.
=== file main.asm
 output "out.bin"
 org 0x8000
 dw $
 org 0x100
 dw $
 .ORG 0xFFFF
 db 1
 dd $
=== out out.bin
00 80           ; dw $ after org 0x8000
00 01           ; dw $ after org 0x100
01              ; at 0xFFFF
00 00 01 00     ; dd $ = 0x10000
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 9 lines, work time: <TIME> seconds.
