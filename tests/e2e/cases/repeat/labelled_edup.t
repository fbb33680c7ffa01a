# A closing word after a label is recorded as an ordinary line: the block
# ends at the next EDUP, and the labelled one finds no block to close each
# time it is replayed.
args: --nologo --tarvex-mode --raw=out.bin main.asm
exit: 2
=== file main.asm
 DUP 2
 db 1
1 EDUP
 EDUP
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (2 errors).
Pass 3 complete (4 errors).
Pass 4 complete.
Errors: 6, warnings: 0, compiled: 21 lines, work time: <TIME> seconds.
=== stderr
main.asm(3):: error: [EDUP/ENDR] End repeat without repeat
main.asm(3):: error: [EDUP/ENDR] End repeat without repeat
main.asm(3):: error: [EDUP/ENDR] End repeat without repeat
main.asm(3):: error: [EDUP/ENDR] End repeat without repeat
error: [EDUP/ENDR] End repeat without repeat
error: [EDUP/ENDR] End repeat without repeat
=== out out.bin hex
01 01
