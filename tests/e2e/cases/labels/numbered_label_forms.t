# A numbered label only labels an address: with EQU, DEFL, '=' or a field
# form it is refused from pass 2 on, and the rest of its line is not
# assembled (the field below does not move the MAP counter).
exit: 2
args: --nologo --sym=syms.txt main.asm
=== file main.asm
1 equ 5
2 = 1
3 defl 1
4 # 2
5 .field 1
6
7:
a # 0
=== stdout
@passes 0 5 10
Errors: 15, warnings: 0, compiled: 9 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: error: Number labels only allowed as address labels
main.asm(2):: error: Number labels only allowed as address labels
main.asm(3):: error: Number labels only allowed as address labels
main.asm(4):: error: Number labels only allowed as address labels
main.asm(5):: error: Number labels only allowed as address labels
main.asm(1):: error: Number labels only allowed as address labels
main.asm(2):: error: Number labels only allowed as address labels
main.asm(3):: error: Number labels only allowed as address labels
main.asm(4):: error: Number labels only allowed as address labels
main.asm(5):: error: Number labels only allowed as address labels
error: Number labels only allowed as address labels
error: Number labels only allowed as address labels
error: Number labels only allowed as address labels
error: Number labels only allowed as address labels
error: Number labels only allowed as address labels
=== out syms.txt text
a: equ 0x00000000
