# After the first file name, an argument beginning with "-" that names no
# option is a file name. main.asm is assembled in pass 1, then the file
# "--frob" is not found: fatal, exit status 4, before any pass line.
args: --nologo main.asm --frob
exit: 4
=== file main.asm
 frob
=== stderr
(0):: error: Error opening file: --frob
