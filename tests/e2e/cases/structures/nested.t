# A structure inside another copies its members with new defaults and, for a
# labelled field, its field labels; braces group the values of an instance.
args: --nologo --sym=out.sym --raw=out.bin main.asm
=== file main.asm
 struct pt
x byte 1
y word 2
 ends
 struct rect
tl pt
br pt 9,9
 ends
 pt
r rect {1,2},{3,4}
 rect
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 12 lines, work time: <TIME> seconds.
=== out out.bin
01 02 00
01 02 00 03 04 00
01 02 00 09 09 00
=== out out.sym text
pt: equ 0x00000003
pt.x: equ 0x00000000
pt.y: equ 0x00000001
rect: equ 0x00000006
rect.tl: equ 0x00000000
rect.tl.x: equ 0x00000000
rect.tl.y: equ 0x00000001
rect.br: equ 0x00000003
rect.br.x: equ 0x00000003
rect.br.y: equ 0x00000004
r: equ 0x00000003
r.tl: equ 0x00000003
r.tl.x: equ 0x00000003
r.tl.y: equ 0x00000004
r.br: equ 0x00000006
r.br.x: equ 0x00000006
r.br.y: equ 0x00000007
