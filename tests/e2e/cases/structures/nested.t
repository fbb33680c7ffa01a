# A structure inside another copies its members with new defaults and, for a
# labelled field, its field labels (an unlabelled one adds no labels);
# braces group the values of an instance or of a nested member, at any depth.
# The copy keeps the inner layout: its alignment gaps, the trailing one too,
# so the field labels stay on the bytes they name.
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
 struct gap
g byte 1
 align 4
h byte 2
 align 2
 ends
 struct outer
o1 byte 7
in gap {8,9}
o2 byte 3
 pt 4,5
 ends
 outer
 struct deep
rr rect {{1,1},{2,2}}
 ends
 deep
 deep {{5,6},{7,8}}
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 30 lines, work time: <TIME> seconds.
=== out out.bin
01 02 00
01 02 00 03 04 00
01 02 00 09 09 00
07 08 00 00 00 09 00 03 04 05 00
01 01 00 02 02 00
05 06 00 07 08 00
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
gap: equ 0x00000006
gap.g: equ 0x00000000
gap.h: equ 0x00000004
outer: equ 0x0000000B
outer.o1: equ 0x00000000
outer.in: equ 0x00000001
outer.in.g: equ 0x00000001
outer.in.h: equ 0x00000005
outer.o2: equ 0x00000007
deep: equ 0x00000006
deep.rr: equ 0x00000000
deep.rr.tl: equ 0x00000000
deep.rr.tl.x: equ 0x00000000
deep.rr.tl.y: equ 0x00000001
deep.rr.br: equ 0x00000003
deep.rr.br.x: equ 0x00000003
deep.rr.br.y: equ 0x00000004
