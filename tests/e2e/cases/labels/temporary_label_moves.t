# A temporary label after code whose size is only known from pass 2 on (a
# block sized by a later label) takes its settled address, as an ordinary
# label does: references forwards and backwards reach the label where it is.
=== file main.asm
 output out.bin
 jr 1F
 ds size
1 nop
 jr 1B
 jr 2F
 ds size
2 nop
size equ 2
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 10 lines, work time: <TIME> seconds.
=== out out.bin
18 02       ; jr 1F
00 00       ; ds size
00          ; 1 nop, at 4
18 FD       ; jr 1B
18 02       ; jr 2F
00 00       ; ds size
00          ; 2 nop, at 11
