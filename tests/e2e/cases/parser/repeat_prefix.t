# ".N" runs the rest of the line N times, N being the rest of the word read
# as an expression (.10h is 16); ".(expr)" takes the expression after the
# dot. Each run counts as a compiled line. A count of 0 or less is refused,
# and the line then goes to the encoder, which does not know the word.
exit: 2
=== file main.asm
 output out.bin
 .3 nop
 .(1+1) inc a
 .10h db 1
 .2 .2 db 2
 .0 nop
 .(-1) nop
 .x nop
=== stdout
@passes 0 0 5
Errors: 10, warnings: 0, compiled: 36 lines, work time: <TIME> seconds.
=== stderr
main.asm(6):: error: .X must be positive integer
main.asm(6):: error: Unrecognized instruction: .0 nop
main.asm(7):: error: .X must be positive integer
main.asm(7):: error: Unrecognized instruction: .(-1) nop
main.asm(8):: error: Unrecognized instruction: .x nop
error: .X must be positive integer
error: Unrecognized instruction: .0 nop
error: .X must be positive integer
error: Unrecognized instruction: .(-1) nop
error: Unrecognized instruction: .x nop
=== out out.bin
00 00 00
3C 3C
01*16
02 02 02 02
