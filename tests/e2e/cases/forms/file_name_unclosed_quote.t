# A single quote without its closing partner is no quotation: the rest of the
# line is the name, as before.
args: --nologo main.asm
exit: 4
=== file main.asm
 incbin 'data.bin
=== stderr
main.asm(1):: error: Error opening file: 'data.bin
