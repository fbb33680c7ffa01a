# An EQU or DEFL value that cannot be read is an "Expression error" from
# pass 2 on, quoting the rest of the line, after whatever the evaluator
# reported itself; the label is still defined, with the value 0.
exit: 2
args: --nologo --sym=syms.txt main.asm
=== file main.asm
x equ )
y = (1
r equ x+y+1
=== stdout
@passes 0 3 7
Errors: 11, warnings: 0, compiled: 4 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: error: Expression error: )
main.asm(2):: error: ')' expected
main.asm(2):: error: Expression error: (1
main.asm(1):: error: Syntax error: )
main.asm(1):: error: Expression error: )
main.asm(2):: error: ')' expected
main.asm(2):: error: Expression error: (1
error: Syntax error: )
error: Expression error: )
error: ')' expected
error: Expression error: (1
=== out syms.txt text
x: equ 0x00000000
y: equ 0x00000000
r: equ 0x00000001
