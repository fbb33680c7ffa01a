# END in a repeated body ends the assembly there: no further repetition and
# no line after the block is assembled.
args: --nologo --tarvex-mode --raw=out.bin main.asm
=== file main.asm
 DUP 3
 nop
 END
 EDUP
 db 1
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
Pass 3 complete (0 errors).
Pass 4 complete.
Errors: 0, warnings: 0, compiled: 10 lines, work time: <TIME> seconds.
=== out out.bin hex
00
