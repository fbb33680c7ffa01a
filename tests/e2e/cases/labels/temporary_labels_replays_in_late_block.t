# A block that only the passes after the first assemble may hold a macro
# call, a repeat block and an included file, each with temporary labels of
# its own; they are found inside the replays, and a label after the block
# is still found over it.
args: --nologo --tarvex-mode --raw=out.bin main.asm
=== file main.asm
 macro wait
1 djnz 1b
 endm
 jr 2f
f: ifused
 wait
 dup 2
1 nop
 jr 1b
 edup
 include "part.asm"
 endif
2 nop
 call f
=== file part.asm
1 nop
 jr 1b
=== out out.bin
18 0B           ; jr 2f: the 2 at 0Dh
10 FE           ; wait: 1 djnz 1b
00 18 FD        ; the first repetition
00 18 FD        ; the second repetition
00 18 FD        ; part.asm
00              ; 2 nop, at 0Dh
CD 02 00        ; call f
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 41 lines, work time: <TIME> seconds.
