# The line cutter hands most statements to the parser without a separate
# substitution step, when no name in them can be a define. Defines must still
# be found wherever they stand: past the first sixteen bytes, after a label
# and its colon (or two, or with nothing after them), in the label itself,
# after a colon that splits the line and in an included file during a macro
# expansion (where the parameters count); a name that only contains a
# define's name, or continues one, is left.
=== file main.asm
 output out.bin
 DEFINE LEN 3
 DEFINE _Q 4
 DEFINE NAME here
XLEN equ 9
LENX equ 8
a_Q equ 7
 db LEN ; in the first sixteen bytes
 db 1,2,3,4,5,6,7,8,9,LEN
 db XLEN,LENX,_Q,a_Q,1+_Q
NAME: db 5
 dw here
lbl: db LEN
 nop : db LEN
 /* a block comment
 db LEN
 */
 db LEN
 MACRO m p
 INCLUDE "inc.asm"
 ENDM
 m 6
lbl2::db LEN
lbl3:
 dw lbl3
=== file inc.asm
 db p,LEN
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 29 lines, work time: <TIME> seconds.
=== out out.bin
03                            ; db LEN
01 02 03 04 05 06 07 08 09 03 ; db 1,...,9,LEN
09 08 04 07 05                ; db XLEN,LENX,_Q,a_Q,1+_Q
05                            ; here: db 5, at address 16
10 00                         ; dw here
03                            ; lbl: db LEN
00 03                         ; nop : db LEN
03                            ; db LEN after the block comment
06 03                         ; m 6: db p,LEN from inc.asm
03                            ; lbl2::db LEN
1A 00                         ; lbl3: at address 26, dw lbl3
