# A negative block length stops the program in the first pass.
exit: 2
=== file main.asm
 output "out.bin"
 ds 1
 ds -1
=== stderr
main.asm(3):: error: Negative BLOCK?
=== nofile out.bin
