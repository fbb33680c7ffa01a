# UNDEFINE removes the newest definition, so an older one shows again; a
# name that is both a define and a label loses only the define; a name that
# is neither draws a warning.
args: --nologo --tarvex-mode --raw=out.bin main.asm
exit: 2
=== file main.asm
 DEFINE x 1
 DEFINE x 2
 db x
 UNDEFINE x
 db x
 UNDEFINE x
 IFNDEF x
 db 3
 ENDIF
 UNDEFINE x
foo EQU 7
 DEFINE foo 4
 db foo
 UNDEFINE foo
 db foo
 UNDEFINE
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (2 errors).
Pass 3 complete (4 errors).
Pass 4 complete.
Errors: 6, warnings: 3, compiled: 18 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: Duplicate define: x
main.asm(10):: warning: [UNDEFINE] Identifier not found: x
main.asm(16):: error: [UNDEFINE] Illegal syntax
main.asm(2):: error: Duplicate define: x
main.asm(10):: warning: [UNDEFINE] Identifier not found: x
main.asm(16):: error: [UNDEFINE] Illegal syntax
error: Duplicate define: x
warning: [UNDEFINE] Identifier not found: x
error: [UNDEFINE] Illegal syntax
=== out out.bin hex
02 01 03 04 07
