# Numbered labels in a repeated body: every repetition finds its own, since
# each replayed line advances the compiled-line count.
args: --nologo --tarvex-mode --raw=out.bin main.asm
=== file main.asm
 DUP 2
 jr 1F
 nop
1
 EDUP
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
Pass 3 complete (0 errors).
Pass 4 complete.
Errors: 0, warnings: 0, compiled: 26 lines, work time: <TIME> seconds.
=== out out.bin hex
18 01 00
18 01 00
