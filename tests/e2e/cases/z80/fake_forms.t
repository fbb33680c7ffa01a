# Under the default CPU the multi-instruction forms expand into the real
# instructions they stand for.
args: --nologo --raw=out.bin main.asm
=== file main.asm
 ld bc,de
 ld hl,bc
 ld de,ix
 ld iy,bc
 ld ix,ix
 ld hl,iy
 ld ix,iy
 ld bc,(hl)
 ld de,(ix+5)
 ld hl,(iy-1)
 ld (hl),de
 ld (ix+4),hl
 ldi a,(hl)
 ldd (ix+2),5
 ldi bc,(iy+3)
 ldi (hl),de
 sub hl,de
 rl de
 sra hl
 sla bc
 sla hl
=== out out.bin
42 4B                          ; ld b,d / ld c,e
60 69                          ; ld h,b / ld l,c
DD 54 DD 5D                    ; ld d,ixh / ld e,ixl
FD 69 FD 60                    ; ld iyl,c / ld iyh,b
DD 6D DD 64                    ; ld ixl,ixl / ld ixh,ixh
FD E5 E1                       ; push iy / pop hl
FD E5 DD E1                    ; push iy / pop ix
4E 23 46 2B                    ; ld c,(hl) / inc hl / ld b,(hl) / dec hl
DD 5E 05 DD 56 06              ; ld e,(ix+5) / ld d,(ix+6)
FD 6E FF FD 66 00              ; ld l,(iy-1) / ld h,(iy+0)
73 23 72 2B                    ; ld (hl),e / inc hl / ld (hl),d / dec hl
DD 75 04 DD 74 05              ; ld (ix+4),l / ld (ix+5),h
7E 23                          ; ld a,(hl) / inc hl
DD 36 02 05 DD 2B              ; ld (ix+2),5 / dec ix
FD 4E 03 FD 23 FD 46 03 FD 23  ; ld c,(iy+3) / inc iy / ld b,(iy+3) / inc iy
73 23 72 23                    ; ld (hl),e / inc hl / ld (hl),d / inc hl
B7 ED 52                       ; or a / sbc hl,de
CB 13 CB 12                    ; rl e / rl d
CB 2C CB 1D                    ; sra h / rr l
CB 21 CB 10                    ; sla c / rl b
29                             ; add hl,hl
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 22 lines, work time: <TIME> seconds.
