# A block still open at the end of the sources would swallow every line of
# the following passes: it is reported at its DUP line and the run stops.
args: --nologo --tarvex-mode --raw=out.bin main.asm
exit: 2
=== file main.asm
 nop
 DUP 2
 nop
=== stdout
Pass 1 complete (0 errors).
=== stderr
main.asm(2):: error: [DUP/REPT] Repeat block not closed
