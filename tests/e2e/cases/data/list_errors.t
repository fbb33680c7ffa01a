# The messages of the data directives. An unreadable value makes the whole
# word-list line emit nothing and leaves the rest of the line to the line
# parser; an illegal alignment emits nothing.
exit: 2
=== file main.asm
 output "out.bin"
 db 1
 dw
 d24
 dd
 dw 1,2z
 d24 7,2z
 dd 2z
 ds 2z
 align 3
 align 4,256
 align 4,-1
 align 0
 align 65536
 abyte
 abytec
 abytez
 db 2
=== out out.bin
01 02
=== stdout
@passes 0 11 30
Errors: 49, warnings: 0, compiled: 19 lines, work time: <TIME> seconds.
=== stderr
main.asm(3):: error: DW/DEFW/WORD with no arguments
main.asm(4):: error: D24 with no arguments
main.asm(5):: error: DWORD with no arguments
main.asm(10):: error: [ALIGN] Illegal align
main.asm(11):: error: [ALIGN] Illegal align byte
main.asm(12):: error: [ALIGN] Illegal align byte
main.asm(13):: error: [ALIGN] Illegal align
main.asm(14):: error: [ALIGN] Illegal align
main.asm(15):: error: [ABYTE] Expression expected
main.asm(16):: error: [ABYTEC] Expression expected
main.asm(17):: error: [ABYTEZ] Expression expected
main.asm(3):: error: DW/DEFW/WORD with no arguments
main.asm(4):: error: D24 with no arguments
main.asm(5):: error: DWORD with no arguments
main.asm(6):: error: [DW/DEFW/WORD] Syntax error: 2z
main.asm(6):: error: Unexpected: 2z
main.asm(7):: error: [D24] Syntax error: 2z
main.asm(7):: error: Unexpected: 2z
main.asm(8):: error: [DWORD] Syntax error: 2z
main.asm(8):: error: Unexpected: 2z
main.asm(9):: error: [BLOCK] Syntax Error: 2z
main.asm(9):: error: Unexpected: 2z
main.asm(10):: error: [ALIGN] Illegal align
main.asm(11):: error: [ALIGN] Illegal align byte
main.asm(12):: error: [ALIGN] Illegal align byte
main.asm(13):: error: [ALIGN] Illegal align
main.asm(14):: error: [ALIGN] Illegal align
main.asm(15):: error: [ABYTE] Expression expected
main.asm(16):: error: [ABYTEC] Expression expected
main.asm(17):: error: [ABYTEZ] Expression expected
error: DW/DEFW/WORD with no arguments
error: D24 with no arguments
error: DWORD with no arguments
error: [DW/DEFW/WORD] Syntax error: 2z
error: Unexpected: 2z
error: [D24] Syntax error: 2z
error: Unexpected: 2z
error: [DWORD] Syntax error: 2z
error: Unexpected: 2z
error: [BLOCK] Syntax Error: 2z
error: Unexpected: 2z
error: [ALIGN] Illegal align
error: [ALIGN] Illegal align byte
error: [ALIGN] Illegal align byte
error: [ALIGN] Illegal align
error: [ALIGN] Illegal align
error: [ABYTE] Expression expected
error: [ABYTEC] Expression expected
error: [ABYTEZ] Expression expected
