# A DUP inside a recorded body only raises its nesting level; at each outer
# repetition the inner block opens, records and replays on its own.
args: --nologo --tarvex-mode --raw=out.bin main.asm
=== file main.asm
 DUP 2
 DUP 3
 nop
 EDUP
 ld a,b
 EDUP
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
Pass 3 complete (0 errors).
Pass 4 complete.
Errors: 0, warnings: 0, compiled: 67 lines, work time: <TIME> seconds.
=== out out.bin hex
00 00 00 78
00 00 00 78
