# A file that INCBIN reads is an input: writing the output over it would
# lose the input and make the output wrong.
exit: 4
=== file main.asm
 incbin "data.bin"
 output "data.bin"
 nop
=== file data.bin hex
41 42
=== out data.bin
41 42
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
=== stderr
main.asm(2):: error: Output file is also a source file: data.bin
