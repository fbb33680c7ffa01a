# Local labels hang under the last ordinary label: '_' before the first one,
# the bare name of the parent (no module prefix) after it, and the module
# prefix in front. '@' makes a label global and the parent of what follows.
# References to ".name" compose the same name.
args: --nologo --sym=syms.txt main.asm
=== file main.asm
.early equ 1
r0 equ .early
start equ 2
.loop equ 3
r1 equ .loop
 MODULE m
inner equ 4
.x equ 5
r2 equ .x
@top equ 6
.y equ 7
 ENDMODULE
r3 equ start.loop
r4 equ m.top.y
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 15 lines, work time: <TIME> seconds.
=== out syms.txt text
r0: equ 0x00000001
start: equ 0x00000002
start.loop: equ 0x00000003
r1: equ 0x00000003
m.inner: equ 0x00000004
m.inner.x: equ 0x00000005
m.r2: equ 0x00000005
top: equ 0x00000006
m.top.y: equ 0x00000007
r3: equ 0x00000003
r4: equ 0x00000007
