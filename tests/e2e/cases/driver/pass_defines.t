# _PASS is the number of the pass; _ERRORS reads "0" at the start of every
# pass and after each report the total over all passes so far: in pass 3 it
# reads 0, then 3 and 4 (the two errors of pass 2 and the first, then the
# second of pass 3).
args: --nologo --raw=out.bin main.asm
exit: 2
=== file main.asm
 db _PASS
 db _ERRORS
v1 equ 1/0
 db _ERRORS
v2 equ 2/0
 db _ERRORS
=== stdout
@passes 0 2 4
Errors: 6, warnings: 0, compiled: 7 lines, work time: <TIME> seconds.
=== stderr
main.asm(3):: error: Division by zero
main.asm(5):: error: Division by zero
main.asm(3):: error: Division by zero
main.asm(5):: error: Division by zero
error: Division by zero
error: Division by zero
=== out out.bin hex
03 00 03 04
