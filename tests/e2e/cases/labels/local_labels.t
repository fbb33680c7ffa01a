# Local labels hang under the last ordinary label: '_' before the first one,
# the bare name of the parent (no module prefix) after it, and the module
# prefix in front. '@' makes a label global and the parent of what follows.
# References to ".name" compose the same name.
args: --nologo --sym=syms.txt main.asm
=== file main.asm
 output out.bin
.early nop
r0 equ .early
start nop
.loop nop
 jr .loop
 MODULE m
inner nop
.x nop
 jr .x
@top nop
.y nop
 ENDMODULE
r1 equ start.loop
r2 equ m.top.y
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 16 lines, work time: <TIME> seconds.
=== out out.bin
00 00 00 18 FD 00 00 18 FD 00 00
=== out syms.txt text
r0: equ 0x00000000
start: equ 0x00000001
start.loop: equ 0x00000002
m.inner: equ 0x00000005
m.inner.x: equ 0x00000006
top: equ 0x00000009
m.top.y: equ 0x0000000A
r1: equ 0x00000002
r2: equ 0x0000000A
