# A full output buffer that cannot be written stops the run on the line
# that filled it.
args: --nologo --raw=/dev/full main.asm
exit: -4
=== file part.bin hex
5A*9000
=== file main.asm
 incbin "part.bin"
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
=== stderr
main.asm(1):: error: Write error (disk full?)
