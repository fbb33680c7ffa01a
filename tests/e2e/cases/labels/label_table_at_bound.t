# One label fewer than fill the table: 21843 labels, here one per macro
# expansion, is the most a source can define, and the run succeeds. The
# summary counts the five lines of the file and, for each of the 21843 runs
# of the prefix, the run and the one body line: 5 + 2 * 21843.
=== file main.asm
 macro m
.x
 endm
 .21843 m
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 43691 lines, work time: <TIME> seconds.
