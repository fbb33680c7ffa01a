# The label-table option without a listing writes nothing and the run ends
# normally.
args: --nologo --lstlab main.asm
=== file main.asm
start nop
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 2 lines, work time: <TIME> seconds.
