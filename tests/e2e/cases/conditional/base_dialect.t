# The base dialect knows no IFN, IFUSED, IFNUSED or COND: such words go to
# the instruction encoder.
exit: 2
=== file main.asm
 ifn 0
 ifused
 ifnused
 cond 1
 endc
=== stdout
@passes 0 0 5
Errors: 10, warnings: 0, compiled: 6 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: error: Unrecognized instruction: ifn 0
main.asm(2):: error: Unrecognized instruction: ifused
main.asm(3):: error: Unrecognized instruction: ifnused
main.asm(4):: error: Unrecognized instruction: cond 1
main.asm(5):: error: Unrecognized instruction: endc
error: Unrecognized instruction: ifn 0
error: Unrecognized instruction: ifused
error: Unrecognized instruction: ifnused
error: Unrecognized instruction: cond 1
error: Unrecognized instruction: endc
