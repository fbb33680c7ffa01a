# A macro whose body holds IF blocks, used on the very last line of a file
# (without a line end): the conditionals read the rest of their blocks from
# the macro body, not from the exhausted file. Compiled lines: 13 physical
# lines and the four body lines that are assembled (if 1, db 1, if 0, db 4).
args: --nologo --raw=out.bin main.asm
=== file main.asm noeol
 macro m
 if 1
 db 1
 else
 db 2
 endif
 if 0
 db 3
 else
 db 4
 endif
 endm
 m
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 17 lines, work time: <TIME> seconds.
=== out out.bin hex
01 04
