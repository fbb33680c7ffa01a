# Inside a module a plain reference finds the module's label first and a
# top-level label otherwise; '@' finds only the top-level one. The fallback
# leaves an undefined entry for the prefixed name, which the symbol file
# shows with the value 0.
args: --nologo --sym=syms.txt main.asm
=== file main.asm
x equ 1
t equ 7
 MODULE a
x equ 2
y equ t
z equ x
w equ @x
 ENDMODULE
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 9 lines, work time: <TIME> seconds.
=== out syms.txt text
x: equ 0x00000001
t: equ 0x00000007
a.x: equ 0x00000002
a.t: equ 0x00000000
a.y: equ 0x00000007
a.z: equ 0x00000002
a.w: equ 0x00000001
