# A directive name right before a colon ends the statement there. Such a line
# is counted twice, so the lines after it are numbered one higher; a label
# before a colon (see colons.t) is counted once.
exit: 2
=== file main.asm
endif:frob1
 frob2
ENDM::frob3
 frob4
=== stdout
@passes 0 0 4
Errors: 8, warnings: 0, compiled: 7 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: Unrecognized instruction: frob1
main.asm(3):: error: Unrecognized instruction: frob2
main.asm(5):: error: Unrecognized instruction: frob3
main.asm(6):: error: Unrecognized instruction: frob4
error: Unrecognized instruction: frob1
error: Unrecognized instruction: frob2
error: Unrecognized instruction: frob3
error: Unrecognized instruction: frob4
