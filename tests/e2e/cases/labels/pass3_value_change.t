# A value that differs between pass 2 and pass 3 draws the warning with both
# values in unsigned decimal; the table takes the new value.
args: --nologo --sym=syms.txt main.asm
=== file main.asm
x equ _PASS
y equ -_PASS
=== stdout
@passes 0 0 0
Errors: 0, warnings: 2, compiled: 3 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: warning: Label has different value in pass 3: previous value 2 not equal 3
main.asm(2):: warning: Label has different value in pass 3: previous value 4294967294 not equal 4294967293
=== out syms.txt text
x: equ 0x00000003
y: equ 0xFFFFFFFD
