# A macro is called by its name in the instruction position, also after '@'
# and after blanks that follow the '@'; a word that only begins like a macro
# name, or differs from it in case, is no call.
args: --nologo --raw=out.bin main.asm
=== file main.asm
 MACRO mm v
 db v
 ENDM
mmx equ 7
 mm 1
 @mm 2
 @ mm 3
 mm mmx
lbl mm 4
 db mmx
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 16 lines, work time: <TIME> seconds.
=== out out.bin hex
01 02 03 07    ; mm 1, @mm 2, @ mm 3, mm mmx
04             ; after a label
07             ; db mmx: mmx is a label, not a call
