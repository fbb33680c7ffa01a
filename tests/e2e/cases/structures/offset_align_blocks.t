# A start offset is a zero block before the first field; ALIGN inside a
# structure leaves a gap that instances fill with zeros; blocks emit their
# fill byte; an instance without a label emits the record only.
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
 s
 t
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 13 lines, work time: <TIME> seconds.
=== out out.bin
00 00 00
09 00 00 00 08 AA AA AA FE FF FF FF
=== out out.sym text
s: equ 0x00000003
s.a: equ 0x00000002
t: equ 0x0000000C
t.a: equ 0x00000000
t.b: equ 0x00000004
t.c: equ 0x00000005
t.d: equ 0x00000008
