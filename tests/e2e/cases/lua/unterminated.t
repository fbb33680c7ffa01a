# A source that ends inside a block: the error is reported and the collected
# code still runs. The empty line at the end of the file is counted both by
# the block and by the file's own end.
programs: zelmar
exit: 2
=== file main.asm
 lua
  print("still runs")
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
still runs
Pass 3 complete (1 errors).
Pass 4 complete.
Errors: 2, warnings: 0, compiled: 4 lines, work time: <TIME> seconds.
=== stderr
main.asm(3):: error: [LUA] Unexpected end of lua script
error: [LUA] Unexpected end of lua script
