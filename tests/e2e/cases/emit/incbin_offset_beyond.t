# An offset past the end of the file stops the program.
exit: 3
=== file data.bin hex
01 02 03 04
=== file main.asm
 incbin "data.bin",5
=== stderr
main.asm(1):: error: Offset beyond file length
