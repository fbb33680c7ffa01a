# A structure defines its size and field offsets; an instance emits its
# defaults or the values given (empty values keep the default) and defines
# the label and one label per field at the record's addresses.
args: --nologo --sym=out.sym --raw=out.bin main.asm
=== file main.asm
 org 8000h
 struct pt
x byte 1
y word 2
 ends
p1 pt
p2 pt 5,0x1234
p3 pt ,7
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 9 lines, work time: <TIME> seconds.
=== out out.bin
01 02 00  05 34 12  01 07 00
=== out out.sym text
pt: equ 0x00000003
pt.x: equ 0x00000000
pt.y: equ 0x00000001
p1: equ 0x00008000
p1.x: equ 0x00008000
p1.y: equ 0x00008001
p2: equ 0x00008003
p2.x: equ 0x00008003
p2.y: equ 0x00008004
p3: equ 0x00008006
p3.x: equ 0x00008006
p3.y: equ 0x00008007
