# In the listing, recorded lines are shown as skipped; each repetition lists
# the lines that produced bytes, marked '>', and the closing line follows.
args: --nologo --tarvex-mode --lst=out.lst main.asm
=== file main.asm
 DUP 2
 nop
 EDUP
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
Pass 3 complete (0 errors).
Pass 4 complete.
Errors: 0, warnings: 0, compiled: 16 lines, work time: <TIME> seconds.
=== out out.lst text
1   0000              DUP 2
2   0000~             nop
2   0000 00          > nop
2   0001 00          > nop
3   0002              EDUP
4   0002             
