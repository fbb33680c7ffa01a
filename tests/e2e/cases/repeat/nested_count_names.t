# The count of a DUP inside a body being recorded is read as its replay will
# read it: a macro parameter or a define there is replaced, not taken for a
# label (which pass 3 would report as missing), and a block comment before
# it is dropped, so the inner EDUP still closes the inner block.
args: --nologo --tarvex-mode --raw=out.bin main.asm
=== file main.asm
 MACRO m cnt
 DUP 2
 DUP cnt
 nop
 EDUP
 EDUP
 ENDM
 DEFINE N 1
 m 2
 DUP 2
 DUP /* one */ N
 db 1
 EDUP
 EDUP
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
Pass 3 complete (0 errors).
Pass 4 complete.
Errors: 0, warnings: 0, compiled: 96 lines, work time: <TIME> seconds.
=== out out.bin hex
00 00 00 00     ; m 2: two repetitions of two NOPs
01 01           ; two repetitions of one db 1
