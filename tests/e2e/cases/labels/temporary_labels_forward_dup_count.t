# A DUP count that uses a later label opens no block in pass 1, where the
# body is assembled once at its own lines; from pass 2 on the body is
# replayed at the EDUP line. The temporary labels of the replays and those
# after the block are found all the same.
args: --nologo --tarvex-mode --raw=out.bin main.asm
=== file main.asm
 jr 1f
 dup n
1 nop
 djnz 1b
 edup
1 nop
 jr 1b
n equ 2
=== out out.bin
18 00           ; jr 1f: the first repetition's 1, at 2
00 10 FD        ; the first repetition
00 10 FD        ; the second repetition
00              ; 1 nop, at 8
18 FD           ; jr 1b: back to 8
=== stdout
@passes 0 0 0
Errors: 0, warnings: 1, compiled: 25 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: warning: [DUP/REPT] Forward reference
