# With --dirbol a MACRO in the first column is the directive, and a header
# with the macro's name in the label column still defines that macro.
args: --nologo --dirbol --raw=out.bin main.asm
=== file main.asm
 org 0x8000
MACRO old a
 db a
ENDM
new: MACRO b
 db b,b
ENDM
 old 1
 new 2
=== out out.bin hex
01 02 02
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 12 lines, work time: <TIME> seconds.
