# SIZE needs a length, and a negative one, which would ask for a padding of
# almost 4 GB, is refused; the output is then not padded.
exit: 2
=== file main.asm
 output "out.bin"
 size
 size -5
 db 1
=== out out.bin
01
=== stdout
@passes 0 0 2
Errors: 4, warnings: 0, compiled: 5 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: [SIZE] Syntax error: size
main.asm(3):: error: [SIZE] Negative values are not allowed: size -5
error: [SIZE] Syntax error: size
error: [SIZE] Negative values are not allowed: size -5
