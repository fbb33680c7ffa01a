# Files named on the command line follow the same rule and are refused
# before pass 1: the working directory is not an allowed folder unless the
# command line gives it (-I.).
args: --nologo --safe --lst=out.lst src/main.asm
exit: 4
=== file src/main.asm
 nop
=== stderr
error: File outside the source and include folders (--safe): out.lst
=== nofile out.lst
