# Options must come before the file names: an argument beginning with "-" after
# the first file name is a file name. main.asm is assembled in pass 1, then the
# file "--help" is not found: fatal, exit status 4, before any pass line.
args: --nologo main.asm --help
exit: 4
=== file main.asm
 frob
=== stderr
(0):: error: Error opening file: --help
