# ".N" runs the rest of the line N times (the rest of the word read as an
# expression, so .2h is 2) and ".(expr)" takes the expression after the dot;
# each run is a compiled line of its own. Here three MODULE statements nest
# three modules and the labels show the prefixes. A count of 0 or less is
# refused, and the encoder then does not know the word.
exit: 2
args: --nologo --sym=syms.txt main.asm
=== file main.asm
 .3 MODULE m
x equ 1
 .(1+2) ENDMODULE
 .2h .2 MODULE n
y equ 2
 .(2*2) ENDMODULE
 .0 MODULE z
 .(-1) MODULE z
 .x MODULE z
top equ 3
=== stdout
@passes 0 0 5
Errors: 10, warnings: 0, compiled: 27 lines, work time: <TIME> seconds.
=== stderr
main.asm(7):: error: .X must be positive integer
main.asm(7):: error: Unrecognized instruction: .0 MODULE z
main.asm(8):: error: .X must be positive integer
main.asm(8):: error: Unrecognized instruction: .(-1) MODULE z
main.asm(9):: error: Unrecognized instruction: .x MODULE z
error: .X must be positive integer
error: Unrecognized instruction: .0 MODULE z
error: .X must be positive integer
error: Unrecognized instruction: .(-1) MODULE z
error: Unrecognized instruction: .x MODULE z
=== out syms.txt text
m.m.m.x: equ 0x00000001
n.n.n.n.y: equ 0x00000002
top: equ 0x00000003
