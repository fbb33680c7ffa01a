# OPT without an operand, with an empty letter list or with an operand other
# than push, pop, reset and --syntax=LETTERS is a syntax error, and the rest
# of the line is not read (so "listoff" stops its line before --syntax=a);
# "OPT pop" without a push is an error of its own. An unsupported letter
# draws one warning, in pass 1, and the a beside it is still switched on.
args: --nologo --tarvex-mode --raw=out.bin main.asm
exit: 2
=== file main.asm noeol
 opt
 opt pop
 opt frob
 opt --syntax=
 opt listoff --syntax=a
 and a,224
 opt --syntax=xa
 and a,224
=== stdout
@passes 0 1 6
Errors: 11, warnings: 1, compiled: 8 lines, work time: <TIME> seconds.
=== stderr
main.asm(7):: warning: Syntax option 'x' is not supported
main.asm(2):: error: [OPT] pop without push
main.asm(1):: error: [OPT] Syntax error
main.asm(2):: error: [OPT] pop without push
main.asm(3):: error: [OPT] Unsupported operand: frob
main.asm(4):: error: [OPT] Syntax error: --syntax=
main.asm(5):: error: [OPT] Unsupported operand: listoff --syntax=a
error: [OPT] Syntax error
error: [OPT] pop without push
error: [OPT] Unsupported operand: frob
error: [OPT] Syntax error: --syntax=
error: [OPT] Unsupported operand: listoff --syntax=a
=== out out.bin
A7 E6 E0   ; line 6, plain
E6 E0      ; line 8, after the a of line 7
