# A define whose text names itself expands without end and stops the program.
args: --nologo --raw=out.bin main.asm
exit: 2
=== file main.asm
 DEFINE X X+1
 db X
=== stderr
main.asm(2):: error: Over 20 defines nested
