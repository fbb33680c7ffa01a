# OUTPUT naming the source being assembled stops the run before the file is
# opened: the source keeps its text.
exit: 4
=== file main.asm
 output "main.asm"
 nop
=== out main.asm text
 output "main.asm"
 nop
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
=== stderr
main.asm(1):: error: Output file is also a source file: main.asm
