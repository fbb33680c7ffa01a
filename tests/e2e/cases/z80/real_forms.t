# Documented and undocumented instructions of every family, one per line, as
# the whole pipeline sees them: labels, comments, character constants, square
# brackets and the prime of AF' on the line.
args: --nologo --raw=out.bin main.asm
=== file main.asm
 org 8000h
start: nop
 ex af,af'       ; the prime is not a quotation here
 exx
 im 2
 rst 38h
 ld a,(ix+5)
 LD B,IXH
 ld hl,(start)
 ld (start+2),sp
 ld a,[hl]
 ld a,'*'
 ld (iy-1),0FFh
 ld sp,ix
 ld a,i
 ld r,a
 ex (sp),iy
 push af,bc
 pop ix
 add a,(iy+2)
 adc hl,sp
 sbc a,ixl
 sub 'A'
 and [hl]
 xor (ix-128)
 or yl
 cp (1+2)*3
 inc ixh
 dec (hl)
 rl (ix+3),b
 sll a
 sli (hl)
 srl (iy+1)
 bit 7,(iy+1)
 set 0,(ix+0),a
 res 5,l
 mulub a,c
 muluw sp
 jp (hl)
 jp nz,start
 call pe,start
 ret m
 jr start
 djnz $
 in f,(c)
 in a,(0FEh)
 out (c),0
 out (c),a
 ldir
 inf
 neg
=== out out.bin
00              ; nop
08              ; ex af,af'
D9              ; exx
ED 5E           ; im 2
FF              ; rst 38h
DD 7E 05        ; ld a,(ix+5)
DD 44           ; ld b,ixh
2A 00 80        ; ld hl,(start)
ED 73 02 80     ; ld (start+2),sp
7E              ; ld a,[hl]
3E 2A           ; ld a,'*'
FD 36 FF FF     ; ld (iy-1),0FFh
DD F9           ; ld sp,ix
ED 57           ; ld a,i
ED 4F           ; ld r,a
FD E3           ; ex (sp),iy
F5 C5           ; push af,bc
DD E1           ; pop ix
FD 86 02        ; add a,(iy+2)
ED 7A           ; adc hl,sp
DD 9D           ; sbc a,ixl
D6 41           ; sub 'A'
A6              ; and [hl]
DD AE 80        ; xor (ix-128)
FD B5           ; or yl
FE 09           ; cp (1+2)*3
DD 24           ; inc ixh
35              ; dec (hl)
DD CB 03 10     ; rl (ix+3),b
CB 37           ; sll a
CB 36           ; sli (hl)
FD CB 01 3E     ; srl (iy+1)
FD CB 01 7E     ; bit 7,(iy+1)
DD CB 00 C7     ; set 0,(ix+0),a
CB AD           ; res 5,l
ED CD           ; mulub a,c
ED F3           ; muluw sp
E9              ; jp (hl)
C2 00 80        ; jp nz,start
EC 00 80        ; call pe,start
F8              ; ret m
18 A3           ; jr start, 805Bh to 8000h
10 FE           ; djnz $
ED 70           ; in f,(c)
DB FE           ; in a,(0FEh)
ED 71           ; out (c),0
ED 79           ; out (c),a
ED B0           ; ldir
ED 70           ; inf
ED 44           ; neg
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 52 lines, work time: <TIME> seconds.
