# --max-errors=0 sets no limit: all the reports of the run are shown.
args: --nologo --max-errors=0 main.asm
exit: 2
=== file main.asm
 .3 foo
=== stdout
@passes 0 0 3
Errors: 6, warnings: 0, compiled: 5 lines, work time: <TIME> seconds.
=== stderr
@repeat 3 main.asm(1):: error: Unrecognized instruction: foo
@repeat 3 error: Unrecognized instruction: foo
