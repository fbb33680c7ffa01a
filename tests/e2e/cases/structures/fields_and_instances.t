# A structure defines its size and field offsets; an instance emits its
# defaults or the values given (empty values keep the default; a negative
# value gives its low bytes and the next fields still follow; '$' is the
# record's start) and defines the label and one label per field at the
# record's addresses. The last field label defined at ENDS is the parent of
# the local labels after it; after an instance with a label, that label is.
args: --nologo --sym=out.sym --raw=out.bin main.asm
=== file main.asm
 org 8000h
 struct pt
x byte 1
y word 2
 ends
.first
p1 pt
p2 pt 5,0x1234
p3 pt ,7
.loc
p4 pt -1,-1
 pt $,$
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 13 lines, work time: <TIME> seconds.
=== out out.bin
01 02 00  05 34 12  01 07 00  FF FF FF  0C 0C 80
=== out out.sym text
pt: equ 0x00000003
pt.x: equ 0x00000000
pt.y: equ 0x00000001
pt.y.first: equ 0x00008000
p1: equ 0x00008000
p1.x: equ 0x00008000
p1.y: equ 0x00008001
p2: equ 0x00008003
p2.x: equ 0x00008003
p2.y: equ 0x00008004
p3: equ 0x00008006
p3.x: equ 0x00008006
p3.y: equ 0x00008007
p3.loc: equ 0x00008009
p4: equ 0x00008009
p4.x: equ 0x00008009
p4.y: equ 0x0000800A
