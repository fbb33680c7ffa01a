# END inside a block ends the pass; the block is reported as not closed.
exit: 2
=== file main.asm
 output "out.bin"
 db 1
 if 1
 db 2
 end
 db 3
 endif
=== out out.bin
01 02
=== stdout
@passes 0 1 2
Errors: 3, warnings: 0, compiled: 7 lines, work time: <TIME> seconds.
=== stderr
main.asm(5):: error: [IF] No endif!
main.asm(5):: error: [IF] No endif!
error: [IF] No endif!
