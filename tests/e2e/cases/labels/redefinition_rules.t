# DEFL labels take any number of definitions in every pass. A DEFL over an
# ordinary label is a duplicate in pass 1 and again in pass 3; pass 2 let it
# change the value, so pass 3 also warns at the EQU line.
exit: 2
args: --nologo --sym=syms.txt main.asm
=== file main.asm
r defl 1
r defl 2
x EQU 1
x DEFL 2
=== stdout
@passes 1 1 2
Errors: 2, warnings: 1, compiled: 5 lines, work time: <TIME> seconds.
=== stderr
main.asm(4):: error: Duplicate label: x
main.asm(3):: warning: Label has different value in pass 3: previous value 2 not equal 1
main.asm(4):: error: Duplicate label: x
=== out syms.txt text
r: equ 0x00000002
x: equ 0x00000001
