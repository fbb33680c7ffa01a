# A position before the start of the output file stops the run.
exit: 3
=== file main.asm
 output "out.bin"
 db 1
 fpos -100
=== out out.bin
01
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
=== stderr
main.asm(3):: error: File seek error (FORG)
