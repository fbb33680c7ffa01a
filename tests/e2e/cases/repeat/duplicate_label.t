# A label in a repeated body is defined once per repetition: a duplicate in
# pass 1, and in pass 3 each definition differs from the value left by the
# other one.
args: --nologo --tarvex-mode --raw=out.bin main.asm
exit: 2
=== file main.asm
 DUP 2
lbl nop
 EDUP
=== stdout
Pass 1 complete (1 errors).
Pass 2 complete (1 errors).
Pass 3 complete (1 errors).
Pass 4 complete.
Errors: 1, warnings: 2, compiled: 16 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: Duplicate label: lbl
main.asm(2):: warning: Label has different value in pass 3: previous value 1 not equal 0
main.asm(2):: warning: Label has different value in pass 3: previous value 0 not equal 1
=== out out.bin hex
00 00
