# Each exported label is one line of the export file: the name, ": EQU 0x"
# and eight upper-case hexadecimal digits, negative values in two's
# complement.
args: --nologo --exp=out.exp main.asm
=== file main.asm
lbl equ 1234h
neg equ -1
 export lbl
 export neg
=== out out.exp text
lbl: EQU 0x00001234
neg: EQU 0xFFFFFFFF
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 5 lines, work time: <TIME> seconds.
