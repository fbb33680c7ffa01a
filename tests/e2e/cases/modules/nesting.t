# Modules nest: every label gets the dotted path of the open modules, ENDMOD
# and ENDMODULE close the innermost, a module name may contain dots, and
# MODULE without a name opens a module whose prefix is a lone '.'.
args: --nologo --sym=syms.txt main.asm
=== file main.asm
 MODULE a
x equ 1
 MODULE b
y equ 2
 ENDMODULE
z equ 3
 ENDMOD
top equ 4
 MODULE p.q
w equ 5
 endmodule
x equ 9
 MODULE
x equ 6
@r equ x
 ENDMODULE
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 17 lines, work time: <TIME> seconds.
=== out syms.txt text
a.x: equ 0x00000001
a.b.y: equ 0x00000002
a.z: equ 0x00000003
top: equ 0x00000004
p.q.w: equ 0x00000005
x: equ 0x00000009
r: equ 0x00000006
