# The name after DEFINE, IFDEF, IFNDEF, DEFARRAY and UNDEFINE is never
# replaced, so a second DEFINE redefines the name (reported from pass 2 on),
# the conditionals test it, and UNDEFINE removes the newest definition and
# uncovers the older one.
exit: 2
args: --nologo --tarvex-mode main.asm
=== file main.asm
 output out.bin
 DEFINE X 1
 DEFINE X 2
 IFDEF X
 db X
 ENDIF
 UNDEFINE X
 db X
 UNDEFINE X
 IFNDEF X
 db 3
 ENDIF
=== stdout
@passes 0 1 2
Errors: 3, warnings: 0, compiled: 15 lines, work time: <TIME> seconds.
=== stderr
main.asm(3):: error: Duplicate define: X
main.asm(3):: error: Duplicate define: X
error: Duplicate define: X
=== out out.bin
02 01 03
