# A length that runs past the end of the file stops the program; an offset
# at the very end with no length includes nothing.
exit: 3
=== file data.bin hex
01 02 03 04
=== file main.asm
 incbin "data.bin",4
 incbin "data.bin",1,4
=== stderr
main.asm(2):: error: Unexpected end of file
