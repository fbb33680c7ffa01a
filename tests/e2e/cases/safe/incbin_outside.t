# INCBIN of a file outside the allowed folders; a file of an include folder
# given on the command line is allowed.
args: --nologo --safe -Ilib src/main.asm
exit: 4
=== file src/main.asm
 incbin "lib.bin"
 incbin "../data.bin"
=== file lib/lib.bin hex
01 02
=== file data.bin hex
AA
=== stderr
src/main.asm(2):: error: File outside the source and include folders (--safe): <CWD>/data.bin
