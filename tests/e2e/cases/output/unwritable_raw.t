# A raw file that cannot be created stops the run when pass 3 begins, before
# any source file is open (so the report names no file and line 0).
args: --nologo --raw=nodir/raw.bin main.asm
exit: -4
=== file main.asm
 output "out.bin"
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
=== stderr
(0):: error: Error opening file: nodir/raw.bin
=== nofile out.bin
