# An image to include from that cannot be found stops the run in pass 1.
exit: 4
args: --nologo --tarvex-mode main.asm
=== file main.asm
 inctrd "none.trd","data.C"
=== stderr
main.asm(1):: error: [INCTRD] Error opening file: none.trd
