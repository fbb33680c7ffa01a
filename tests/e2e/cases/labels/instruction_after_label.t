# A label followed by an instruction or directive whose word starts as EQU,
# DEFL or FIELD does (e, d, f, or the letters of their first two): the word
# keeps its meaning and the label takes the address.
args: --nologo --sym=syms.txt --raw=out.bin main.asm
=== file main.asm
 org 0x8000
a1: dec a
a2 defb 1
a3 ex af,af'
a4 ei
a5 defw 0x1234
a6: di
a7 djnz a7
a8 exx
DE: DEC B
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 11 lines, work time: <TIME> seconds.
=== out out.bin
3D 01 08 FB 34 12 F3 10 FE D9 05
=== out syms.txt text
a1: equ 0x00008000
a2: equ 0x00008001
a3: equ 0x00008002
a4: equ 0x00008003
a5: equ 0x00008004
a6: equ 0x00008006
a7: equ 0x00008007
a8: equ 0x00008009
DE: equ 0x0000800A
