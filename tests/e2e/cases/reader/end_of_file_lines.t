# A file that ends with a line end yields one more, empty, logical line, which
# is counted; a file without a final line end does not; an empty file is one
# empty line. The summary counts the lines of all files of the last pass.
args: --nologo a.asm b.asm c.asm
exit: 2
=== file a.asm
 one
 two
=== file b.asm noeol
 three
 four
=== file c.asm
=== stdout
@passes 0 0 4
Errors: 8, warnings: 0, compiled: 6 lines, work time: <TIME> seconds.
=== stderr
a.asm(1):: error: Unrecognized instruction: one
a.asm(2):: error: Unrecognized instruction: two
b.asm(1):: error: Unrecognized instruction: three
b.asm(2):: error: Unrecognized instruction: four
error: Unrecognized instruction: one
error: Unrecognized instruction: two
error: Unrecognized instruction: three
error: Unrecognized instruction: four
