# In the alternative dialect a macro header may carry the macro's name in the
# label column, with or without a colon and in any case of MACRO; '@' in the
# header becomes '_', while the body is recorded as written and later lines are
# left alone. A header without parameters is a label followed by a nameless
# MACRO, and a line that begins with a blank, or that is a comment, is never a
# header.
args: --nologo --kelvo-mode main.asm
exit: 2
=== file main.asm
 output "out.bin"
x equ 0x11
FILL: MACRO val,count
 db val,count
 ENDM
 FILL 1,2
Pair mAcRo	a@x , b
 db a_x,b,@x
 endm
 Pair 3,4
Tail:MACRO t
 db t
 endm
 Tail 5
 db @x
NOPS: MACRO
 db 6
 ENDM
 db NOPS
 Blank MACRO q
;fill macro fills memory
/*
OLD: MACRO a
*/
 db @x
=== out out.bin
01 02           ; FILL 1,2
03 04 11        ; Pair 3,4: the body's @x is the label x
05              ; Tail 5
11              ; db @x after the definitions
06 07           ; the lines after the nameless MACRO, then NOPS = 7
11              ; db @x after the comments
=== stdout
@passes 1 2 4
Errors: 6, warnings: 0, compiled: 29 lines, work time: <TIME> seconds.
=== stderr
main.asm(16):: error: [MACRO] Illegal macroname
main.asm(18):: error: [ENDM] End macro without macro
main.asm(18):: error: [ENDM] End macro without macro
main.asm(20):: error: Unrecognized instruction: Blank MACRO q
error: [ENDM] End macro without macro
error: Unrecognized instruction: Blank MACRO q
