# A library routine in an IFUSED block is skipped in pass 1 and assembled
# from pass 2 on, so every instance after it moves after pass 1. The
# instance's labels take their settled addresses in pass 2, as address
# labels do: no report, and a load through a field label reads the field's
# real address (player.y is 8005h, not where pass 1 saw it).
args: --nologo --tarvex-mode --raw=out.bin main.asm
=== file main.asm
        org 8000h
        struct pt
x       byte 1
y       byte 2
        ends
util:   ifused
        ret
        endif
        call util
player  pt
.end    ld a,(player.y)
        ld hl,player.end
=== out out.bin
C9 CD 00 80     ; util: ret, call util
01 02           ; player at 8004h
3A 05 80        ; ld a,(player.y)
21 06 80        ; ld hl,player.end
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 14 lines, work time: <TIME> seconds.
