# Temporary labels inside a block that only the passes after the first
# assemble are recorded in those passes, so references within the block,
# out of it and over it all reach their labels.
args: --nologo --tarvex-mode --raw=out.bin main.asm
=== file main.asm
 org 0x8000
f: ifused
1 nop
 djnz 1b
 jr 1f
 nop
1 nop
 endif
 jr 1b
 jr 1f
 nop
1 nop
 call f
=== out out.bin
00              ; 1 nop, at 8000h
10 FD           ; djnz 1b
18 01           ; jr 1f: the 1 at 8006h
00
00              ; 1 nop, at 8006h
18 FD           ; jr 1b: back to 8006h
18 01           ; jr 1f: the 1 at 800Ch
00
00              ; 1 nop, at 800Ch
CD 00 80        ; call f
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 19 lines, work time: <TIME> seconds.
