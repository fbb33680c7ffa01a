# EMPTYTRD naming the source does not blank it.
args: --nologo --tarvex-mode main.asm
exit: 4
=== file main.asm
 emptytrd "main.asm"
=== out main.asm text
 emptytrd "main.asm"
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
=== stderr
main.asm(1):: error: Output file is also a source file: main.asm
