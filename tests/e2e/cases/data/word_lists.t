# Word lists: DW and its names give two bytes per value, D24 three and DD
# four, least significant first; a trailing comma ends the list; values
# beyond the width keep their low bits, DD takes any 32-bit value.
=== file main.asm
 output "out.bin"
 dw 1,0x1234
 defw 0xFFFF, -1
 word 1,
 .DW 0x12345
 d24 0x123456,-1
 D24 0x1000000
 dd 0x12345678
 dd -1,5
 defd -2
 dword 0x7FFFFFFF+1
 .DEFD 1 , 2 ,
=== out out.bin
01 00 34 12           ; dw 1,0x1234
FF FF FF FF           ; defw 0xFFFF, -1
01 00                 ; word 1,
45 23                 ; .DW 0x12345
56 34 12 FF FF FF     ; d24 0x123456,-1
00 00 00              ; D24 0x1000000
78 56 34 12           ; dd 0x12345678
FF FF FF FF 05 00 00 00 ; dd -1,5
FE FF FF FF           ; defd -2
00 00 00 80           ; dword 0x7FFFFFFF+1
01 00 00 00 02 00 00 00 ; .DEFD 1 , 2 ,
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 13 lines, work time: <TIME> seconds.
