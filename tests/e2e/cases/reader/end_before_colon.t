# END as the first statement of a colon line stops before the statement after
# the colon. The next pass starts reading afresh: its first line is still cut
# at the label's colon (the error shows frob1, not lab:frob1).
exit: 2
=== file main.asm
lab:frob1
 end: never1
 never2
=== stdout
@passes 0 0 1
Errors: 2, warnings: 0, compiled: 2 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: error: Unrecognized instruction: frob1
error: Unrecognized instruction: frob1
