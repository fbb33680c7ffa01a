# What acts on a line while a body is recorded reads it as its replay will:
# a macro parameter or a define in the count of a nested DUP or after "##" is
# replaced, not taken for a label (which pass 3 would report as missing and
# read as 0), and a block comment before a nested count is dropped, so the
# inner EDUP still closes the inner block.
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
 DEFINE A 8
 MAP 1
 DUP 1
 ## A
 EDUP
fld # 1
 db fld
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
Pass 3 complete (0 errors).
Pass 4 complete.
Errors: 0, warnings: 0, compiled: 109 lines, work time: <TIME> seconds.
=== out out.bin hex
00 00 00 00     ; m 2: two repetitions of two NOPs
01 01           ; two repetitions of one db 1
08              ; the MAP counter rounded up from 1 to 8
