# A module still open at the end of the source is closed before the next
# pass, so every pass gives the labels the same names: the jump reaches x,
# no label is missing in pass 3 and the symbol file holds each label once.
args: --nologo --sym=syms.txt main.asm
=== file main.asm
 output out.bin
 jp x
x nop
 MODULE a
y nop
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 6 lines, work time: <TIME> seconds.
=== out out.bin
C3 03 00    ; jp x
00          ; x nop
00          ; a.y nop
=== out syms.txt text
x: equ 0x00000003
a.y: equ 0x00000004
