# The first ENDM ends a definition, so the inner MACRO line is recorded into
# the body; replaying it stops the program.
args: --nologo --raw=out.bin main.asm
exit: 2
=== file main.asm
 MACRO m
 MACRO inner
 ENDM
 ENDM
 m
=== stderr
main.asm(5):: error: [MACRO] No macro definitions allowed here
