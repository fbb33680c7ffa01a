# __ERRORS__ and __WARNINGS__ read as _ERRORS and _WARNINGS do: "0" at the
# start of every pass, then the totals over all passes so far.
args: --nologo --tarvex-mode --raw=out.bin main.asm
exit: 2
=== file main.asm
 db __ERRORS__, _ERRORS, __WARNINGS__, _WARNINGS
v1 equ 1/0
 undefine nothing
 db __ERRORS__, _ERRORS, __WARNINGS__, _WARNINGS
 ifdef __WARNINGS__
 db 0AAh
 endif
=== out out.bin hex
00 00 00 00
02 02 02 02   ; pass 3 counts the report of pass 2 and its own
AA
=== stdout
@passes 0 1 2
Errors: 3, warnings: 3, compiled: 9 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: Division by zero
main.asm(3):: warning: [UNDEFINE] Identifier not found: nothing
main.asm(2):: error: Division by zero
main.asm(3):: warning: [UNDEFINE] Identifier not found: nothing
error: Division by zero
warning: [UNDEFINE] Identifier not found: nothing
