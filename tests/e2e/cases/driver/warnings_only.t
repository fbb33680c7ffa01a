# Warnings do not change the exit status. A warning of the class shown from
# pass 2 on appears in passes 2 and 3 with file and line and in pass 4 in the
# short form; _WARNINGS reads "0" at the start of each pass and then the total
# over all passes so far (here one from pass 2 and one from pass 3).
args: --nologo --tarvex-mode --raw=out.bin main.asm
=== file main.asm
 db _WARNINGS
 UNDEFINE nosuch
 db _WARNINGS, _ERRORS
=== stdout
@passes 0 0 0
Errors: 0, warnings: 3, compiled: 4 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: warning: [UNDEFINE] Identifier not found: nosuch
main.asm(2):: warning: [UNDEFINE] Identifier not found: nosuch
warning: [UNDEFINE] Identifier not found: nosuch
=== out out.bin hex
00 02 00
