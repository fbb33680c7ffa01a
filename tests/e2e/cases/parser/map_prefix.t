# "##N" rounds the MAP counter of field labels up to a multiple of N, "##"
# alone to a multiple of 4. It evaluates its operand silently, so a syntax
# error on a later line is still reported (and an EQU that cannot be read is
# 0, with the rest of its line not assembled).
exit: 2
args: --nologo --sym=syms.txt main.asm
=== file main.asm
a # 1
 ##4
b # 1
 ##
c # 0
 ##2
d # 3
 ##8
e # 0
 ##
 MODULE q xyz
x equ )
 ENDMODULE
=== stdout
@passes 0 1 4
Errors: 7, warnings: 0, compiled: 14 lines, work time: <TIME> seconds.
=== stderr
main.asm(12):: error: Expression error: )
main.asm(11):: error: Unexpected: xyz
main.asm(12):: error: Syntax error: )
main.asm(12):: error: Expression error: )
error: Unexpected: xyz
error: Syntax error: )
error: Expression error: )
=== out syms.txt text
a: equ 0x00000000
b: equ 0x00000004
c: equ 0x00000008
d: equ 0x00000008
e: equ 0x00000010
q.x: equ 0x00000000
