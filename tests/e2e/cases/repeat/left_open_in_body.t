# A DUP after a label is not seen while recording, so the block closes at the
# first EDUP; replayed, that DUP opens a block that records the rest of the
# body and is never closed: it is reported at its line and dropped.
args: --nologo --tarvex-mode --raw=out.bin main.asm
exit: 2
=== file main.asm
 DUP 2
1 DUP 3
 nop
 EDUP
 EDUP
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (2 errors).
Pass 3 complete (4 errors).
Pass 4 complete.
Errors: 6, warnings: 0, compiled: 22 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: [DUP/REPT] Repeat block not closed
main.asm(5):: error: [EDUP/ENDR] End repeat without repeat
main.asm(2):: error: [DUP/REPT] Repeat block not closed
main.asm(5):: error: [EDUP/ENDR] End repeat without repeat
error: [DUP/REPT] Repeat block not closed
error: [EDUP/ENDR] End repeat without repeat
=== out out.bin hex
