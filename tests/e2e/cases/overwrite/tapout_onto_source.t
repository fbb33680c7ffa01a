# A TAPOUT block naming the source is refused when TAPEND would append it,
# at the TAPEND line: the source keeps its text.
args: --nologo --tarvex-mode main.asm
exit: 4
=== file main.asm
 device zxspectrum48
 tapout "main.asm"
 nop
 tapend
=== out main.asm text
 device zxspectrum48
 tapout "main.asm"
 nop
 tapend
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
=== stderr
main.asm(4):: error: Output file is also a source file: main.asm
