# A start offset is a zero block before the first field; ALIGN inside a
# structure leaves a gap that instances fill with zeros; blocks emit their
# fill byte; an instance without a label emits the record only. An alignment
# without a boundary aligns to 4 ("##" is ALIGN too); one of 0 aligns nothing.
args: --nologo --sym=out.sym --raw=out.bin main.asm
=== file main.asm
 struct s,2
a byte
 ends
 struct t
a byte 9
 align 4
b byte 8
c ds 3,0AAh
d dword -2
 ends
 struct u
a byte 1
 ##
b byte 2
 ##8
c byte 3
 align 0
d byte 4
 ALIGN 2
 align
 ends
 s
 t
 u
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 25 lines, work time: <TIME> seconds.
=== out out.bin
00 00 00
09 00 00 00 08 AA AA AA FE FF FF FF
01 00 00 00 02 00 00 00 03 04 00 00
=== out out.sym text
s: equ 0x00000003
s.a: equ 0x00000002
t: equ 0x0000000C
t.a: equ 0x00000000
t.b: equ 0x00000004
t.c: equ 0x00000005
t.d: equ 0x00000008
u: equ 0x0000000C
u.a: equ 0x00000000
u.b: equ 0x00000004
u.c: equ 0x00000008
u.d: equ 0x00000009
