# While a rewritten macro header has not been followed by a finished
# definition (here the name is a duplicate, so no body is read), every line
# has '@' outside quotations turned into '_', and name@sym inside quotations
# into a local label name. A stray ENDM and a DUP end that state.
args: --nologo --kelvo-mode --tarvex-mode main.asm
exit: 2
=== file main.asm
 output "out.bin"
x equ 1
_x equ 2
_y equ 3
m: MACRO a
 ENDM
m: MACRO a
 db @x,"@x",'@'
 db "loop@sym","go@SyM","@sym","q(@sym"
 ENDM
 db @x
m: MACRO a
 db @y
 dup 1
 db @x
 edup
 db @x
=== out out.bin
02 40 78 40                     ; db @x,"@x",'@'
2E 6C 6F 6F 70 53 79 6D         ; .loopSym
2E 67 6F 53 79 4D               ; .goSyM
40 73 79 6D                     ; @sym
71 28 40 73 79 6D               ; q(@sym
01                              ; db @x after ENDM
03                              ; db @y
01 01                           ; db @x inside and after the DUP
=== stdout
@passes 2 3 6
Errors: 9, warnings: 0, compiled: 24 lines, work time: <TIME> seconds.
=== stderr
main.asm(7):: error: Duplicate macroname: m
main.asm(12):: error: Duplicate macroname: m
main.asm(10):: error: [ENDM] End macro without macro
main.asm(7):: error: Unexpected: a
main.asm(10):: error: [ENDM] End macro without macro
main.asm(12):: error: Unexpected: a
error: Unexpected: a
error: [ENDM] End macro without macro
error: Unexpected: a
