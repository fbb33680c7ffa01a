# A file to include that cannot be found stops the program.
exit: 4
=== file main.asm
 incbin "none.bin"
=== stderr
main.asm(1):: error: Error opening file: none.bin
