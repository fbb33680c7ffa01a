# References that resolve nowhere are 0 and reported as "Label not found" in
# pass 3 only, quoting the name as composed: with the module prefix for a
# plain name (after the top-level fallback failed too), without it for '@',
# under the module and the parent label for a local name. Only the plain
# misses count as forward references (warnings of pass 1). Every name tried
# gets an entry, which the symbol file shows with the value 0.
exit: 2
args: --nologo --sym=syms.txt main.asm
=== file main.asm
x equ ghost
 MODULE m
y equ phantom+@nowhere+.local
z equ @nowhere+.local
 ENDMODULE
=== stdout
@passes 0 0 6
Errors: 6, warnings: 2, compiled: 6 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: warning: Forward reference
main.asm(3):: warning: Forward reference
main.asm(1):: error: Label not found: ghost
main.asm(3):: error: Label not found: m.phantom
main.asm(3):: error: Label not found: nowhere
main.asm(3):: error: Label not found: m.x.local
main.asm(4):: error: Label not found: nowhere
main.asm(4):: error: Label not found: m.y.local
=== out syms.txt text
ghost: equ 0x00000000
x: equ 0x00000000
m.phantom: equ 0x00000000
phantom: equ 0x00000000
nowhere: equ 0x00000000
m.x.local: equ 0x00000000
m.y: equ 0x00000000
m.y.local: equ 0x00000000
m.z: equ 0x00000000
