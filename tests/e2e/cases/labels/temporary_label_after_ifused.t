# An IFUSED block is skipped in pass 1 (its label is used only further
# down) and assembled from pass 2 on. The temporary label after it is still
# found: source lines count the same whether a block is skipped or
# assembled, so "jr 1f" reaches the "1" two bytes on.
args: --nologo --tarvex-mode --raw=out.bin main.asm
=== file main.asm
    org 0x8000
f:  ifused
    nop
    endif
    jr 1f
    nop
1   nop
    call f
=== out out.bin
00              ; the block: f is used
18 01           ; jr 1f
00
00              ; 1 nop, at 8004h
CD 00 80        ; call f
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 10 lines, work time: <TIME> seconds.
