# An output file that cannot be created stops the run in pass 3.
exit: -4
=== file main.asm
 output "nodir/out.bin"
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
=== stderr
main.asm(1):: error: Error opening file: nodir/out.bin
