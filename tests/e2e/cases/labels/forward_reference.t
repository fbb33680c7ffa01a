# A value that uses a label defined further down is a forward reference:
# a warning in pass 1 only, for EQU, DEFL and the size of a field, and the
# value settles from pass 2 on.
args: --nologo --sym=syms.txt main.asm
=== file main.asm
z equ w+1
v = w*2
f # w
g # 1
w equ 3
=== stdout
@passes 0 0 0
Errors: 0, warnings: 3, compiled: 6 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: warning: Forward reference
main.asm(2):: warning: Forward reference
main.asm(3):: warning: Forward reference
=== out syms.txt text
w: equ 0x00000003
z: equ 0x00000004
v: equ 0x00000006
f: equ 0x00000000
g: equ 0x00000003
