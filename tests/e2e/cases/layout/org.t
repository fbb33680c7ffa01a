# ORG sets the address that '$' and labels see; the output file stays flat,
# and without a device the address counts on past 0xFFFF. A missing address
# is a syntax error that quotes nothing.
exit: 2
=== file main.asm
 output "out.bin"
 org 0x8000
 dw $
 org 0x100
 dw $
 .ORG 0xFFFF
 db 1
 dd $
 org
=== out out.bin
00 80           ; dw $ after org 0x8000
00 01           ; dw $ after org 0x100
01              ; at 0xFFFF
00 00 01 00     ; dd $ = 0x10000
=== stdout
@passes 0 0 1
Errors: 1, warnings: 0, compiled: 10 lines, work time: <TIME> seconds.
=== stderr
main.asm(9):: error: [ORG] Syntax error
