# A count of 0 or less opens no block, so the body is assembled once and its
# EDUP has nothing to close; a missing count is a syntax error.
args: --nologo --tarvex-mode --raw=out.bin main.asm
exit: 2
=== file main.asm
 DUP 0
 nop
 EDUP
 DUP
 ENDR
 DUP -1
 ENDR
 ENDM
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (4 errors).
Pass 3 complete (11 errors).
Pass 4 complete.
Errors: 18, warnings: 0, compiled: 9 lines, work time: <TIME> seconds.
=== stderr
main.asm(3):: error: [EDUP/ENDR] End repeat without repeat
main.asm(5):: error: [EDUP/ENDR] End repeat without repeat
main.asm(7):: error: [EDUP/ENDR] End repeat without repeat
main.asm(8):: error: [ENDM] End macro without macro
main.asm(1):: error: [DUP/REPT] Illegal repeat value
main.asm(3):: error: [EDUP/ENDR] End repeat without repeat
main.asm(4):: error: [DUP/REPT] Syntax error
main.asm(5):: error: [EDUP/ENDR] End repeat without repeat
main.asm(6):: error: [DUP/REPT] Illegal repeat value
main.asm(7):: error: [EDUP/ENDR] End repeat without repeat
main.asm(8):: error: [ENDM] End macro without macro
error: [DUP/REPT] Illegal repeat value
error: [EDUP/ENDR] End repeat without repeat
error: [DUP/REPT] Syntax error
error: [EDUP/ENDR] End repeat without repeat
error: [DUP/REPT] Illegal repeat value
error: [EDUP/ENDR] End repeat without repeat
error: [ENDM] End macro without macro
=== out out.bin hex
00
