# An unknown word is reported in pass 3 with file and line and again in pass 4
# in the short form; both count, so the run ends with status 2.
exit: 2
=== file main.asm
 frobnicate 1,2
=== stdout
@passes 0 0 1
Errors: 2, warnings: 0, compiled: 2 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: error: Unrecognized instruction: frobnicate 1,2
error: Unrecognized instruction: frobnicate 1,2
