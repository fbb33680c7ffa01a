# A MACRO definition inside a repeated body cannot read its lines: its ENDM
# closes the block, and replaying the MACRO line stops the program.
args: --nologo --tarvex-mode --raw=out.bin main.asm
exit: 2
=== file main.asm
 DUP 2
 MACRO m
 nop
 ENDM
=== stderr
main.asm(2):: error: [MACRO] No macro definitions allowed here
