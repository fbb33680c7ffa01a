# INCLUDE reads a file quoted, unquoted or in angle brackets (include paths
# first); inside a macro body the included file's conditionals still read
# the file.
args: --nologo -ilib --raw=out.bin main.asm
=== file lib/deep.asm
 db 4
=== file inc.asm
 IF 1
 db 2
 ENDIF
=== file main.asm
 db 1
 INCLUDE "inc.asm"
 INCLUDE <deep.asm>
 MACRO m
 INCLUDE inc.asm
 db 3
 ENDM
 m
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
Pass 3 complete (0 errors).
Pass 4 complete.
Errors: 0, warnings: 0, compiled: 23 lines, work time: <TIME> seconds.
=== out out.bin hex
01 02 04 02 03
