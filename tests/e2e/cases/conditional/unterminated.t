# A block that runs into the end of the file stops the program.
exit: 2
=== file main.asm
 if 0
 db 1
=== stderr
main.asm(2):: error: Unexpected end of file
