# A source that includes a file outside its folder is stopped: ".." leaves
# the folder of the first source file (src), which the working directory
# does not widen.
args: --nologo --safe src/main.asm
exit: 4
=== file src/main.asm
 nop
 include "../secret.asm"
=== file secret.asm
 db "secret"
=== stderr
src/main.asm(2):: error: File outside the source and include folders (--safe): <CWD>/secret.asm
