# Without the letter a every form keeps its usual meaning: SUB, AND, XOR,
# OR and CP take only the plain operand, so AND A,224 is AND A and AND 224,
# and a single comma repeats (PUSH AF,BC).
args: --nologo --raw=out.bin main.asm
=== file main.asm noeol
 and a,224
 sub a,b
 push af,bc
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 3 lines, work time: <TIME> seconds.
=== out out.bin
A7 E6 E0   ; and a : and 224
97 90      ; sub a : sub b
F5 C5      ; push af : push bc
