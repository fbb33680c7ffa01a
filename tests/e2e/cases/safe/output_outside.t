# OUTPUT onto a file outside the allowed folders stops the run in pass 3,
# when the file would be created; the output inside is written before.
args: --nologo --safe main.asm
exit: 4
=== file main.asm
 output "in.bin"
 db 1
 output "../zelmar-safe-out.bin"
 db 2
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
=== stderr
main.asm(3):: error: File outside the source and include folders (--safe): ../zelmar-safe-out.bin
=== out in.bin
01
=== nofile ../zelmar-safe-out.bin
