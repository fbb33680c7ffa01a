# OPT belongs to the extended dialect: without --tarvex-mode it is no
# directive and the line is an unknown instruction, as it always was.
args: --nologo --raw=out.bin main.asm
exit: 2
=== file main.asm noeol
 opt --syntax=a
 and a,224
=== stdout
@passes 0 0 1
Errors: 2, warnings: 0, compiled: 2 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: error: Unrecognized instruction: opt --syntax=a
error: Unrecognized instruction: opt --syntax=a
=== out out.bin
A7 E6 E0
