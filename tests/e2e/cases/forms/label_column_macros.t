# A macro header may carry the macro's name in the label column, with or
# without a colon, with parameters or without, and with any spelling of
# MACRO: the line defines the macro and no label. MACRO name keeps working, a
# label named like a macro stays a label, and a label in front of a header
# written the usual way (lbl MACRO m p) keeps its meaning. Once a macro called
# MACRO hides the directive, a line "label MACRO 9" calls it, as before.
args: --nologo --raw=out.bin main.asm
=== file main.asm
 org 0x8000
 nop
pair: MACRO a,b
 db a,b
 ENDM
swap MACRO x, y
 db y,x
 endm
three macro
 db 3,3,3
 endm
dotted: .macro q,
 db q
 .endm
 MACRO classic c
 db c
 ENDM
lbl MACRO m p
 db p
 ENDM
 pair 1,2
 swap 4,5
 three
 dotted 6
 classic 7
 m 8
classic nop
 dw classic, lbl
 MACRO MACRO v
 db v
 ENDM
hid MACRO 9
 dw hid
=== out out.bin hex
00          ; 8000 nop
01 02       ; pair 1,2
05 04       ; swap 4,5
03 03 03    ; three
06          ; dotted 6
07          ; classic 7
08          ; m 8
00          ; 800B: the label classic, nop
0B 80 01 80 ; dw classic, lbl: lbl stayed the label at 8001
09          ; 8010: the label hid, the macro MACRO with 9
10 80       ; dw hid
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 41 lines, work time: <TIME> seconds.
