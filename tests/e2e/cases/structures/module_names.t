# Inside a module a structure is stored under the module's prefix, unless
# its name has a leading '@'. An instance name is looked up with the prefix
# first, then as written ('@' skips the prefix), so a module's structure
# hides a top-level one of the same name; outside the module it is reached
# by its full name. Instance labels take the prefix like any label. A
# definition begun by a macro line (its body then comes from the file) is
# named the same way.
args: --nologo --sym=out.sym --raw=out.bin main.asm
=== file main.asm
 struct s
a byte 1
 ends
 module m
 struct s
b byte 2
 ends
 struct @g
c byte 3
 ends
 struct t
d byte 4
 ends
v s
w @s
x g
 macro mk
 struct u
 endm
 mk
e byte 5
 ends
 u
 endmodule
y m.s
 m.t
z s
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 29 lines, work time: <TIME> seconds.
=== out out.bin
02 01 03 05 02 04 01
=== out out.sym text
s: equ 0x00000001
s.a: equ 0x00000000
m.s: equ 0x00000001
m.s.b: equ 0x00000000
g: equ 0x00000001
g.c: equ 0x00000000
m.t: equ 0x00000001
m.t.d: equ 0x00000000
m.v: equ 0x00000000
m.v.b: equ 0x00000000
m.w: equ 0x00000001
m.w.a: equ 0x00000001
m.x: equ 0x00000002
m.x.c: equ 0x00000002
m.u: equ 0x00000001
m.u.e: equ 0x00000000
y: equ 0x00000004
y.b: equ 0x00000004
z: equ 0x00000006
z.a: equ 0x00000006
