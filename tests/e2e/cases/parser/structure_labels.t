# A structure name in the instruction position is an instance: without a
# label it only emits; with a label in front the label and one label per
# field are defined at the instance. A leading '@' names the top-level
# structure from inside a module. A macro of the same name wins on a line
# without a label (a numbered label included); after a label the structure
# wins.
args: --nologo --sym=syms.txt --raw=out.bin main.asm
=== file main.asm
 STRUCT pt
x byte 1
y word 2
 ENDS
 pt 7,8
lbl pt 5,6
 MODULE m
 @pt 1,2
ml @pt 3,4
 ENDMODULE
 STRUCT both
b byte 11h
 ENDS
 MACRO both
 db 0EEh
 ENDM
 both
lb: both 22h
1 both
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 22 lines, work time: <TIME> seconds.
=== out out.bin
07 08 00  05 06 00  01 02 00  03 04 00
EE  22  EE
=== out syms.txt text
pt: equ 0x00000003
pt.x: equ 0x00000000
pt.y: equ 0x00000001
lbl: equ 0x00000003
lbl.x: equ 0x00000003
lbl.y: equ 0x00000004
m.ml: equ 0x00000009
m.ml.x: equ 0x00000009
m.ml.y: equ 0x0000000A
both: equ 0x00000001
both.b: equ 0x00000000
lb: equ 0x0000000D
lb.b: equ 0x0000000D
