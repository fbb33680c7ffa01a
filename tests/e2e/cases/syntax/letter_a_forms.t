# --syntax=a: only ",," separates repeated operand sets, and "A," before the
# source of SUB, AND, XOR, OR and CP is the accumulator written out. Every
# other comma keeps its meaning. The bytes agree with the GNU assembler for
# z80 in its -sdcc syntax (each ",," set written as an instruction of its
# own, and the multi-instruction forms as their expansions).
args: --nologo --syntax=a --raw=out.bin main.asm
=== file main.asm noeol
 add a,b
 add a,,b
 add a
 adc a,(hl)
 adc a,,(hl)
 sbc a,7
 sbc a,,7
 sub a
 sub a,b
 sub a,,b
 sub a,(ix+5)
 sub hl,de
 and a,224
 and a,,224
 and 224
 xor a,a
 xor a,,ixl
 or a,(iy-2)
 or a,,iyh
 cp a,(hl)
 cp a,[hl]
 cp a,,a
 add hl,bc,,ix,de
 inc b,,c,,(hl)
 dec ix,,(iy+1)
 rl (ix+3),b
 rl (ix+3),,b
 sla bc
 res 1,(iy+2),a
 set 1,(iy+2),,2,b
 bit 0,a,,7,(hl)
 push af,,bc,,ix
 pop af,,bc
 ld a,b,,c,d,,(hl),e
 ldi a,(hl),,(de),a
 ex de,hl
 ret z,,nz
 rst 0,,8,,38h
 jp 1234h,,(hl)
 call nz,1234h,,5678h
 jr $,,$
 djnz $,,$
 in a,(c),,b,(c)
 out (c),a,,(254),a
 im 2
 ld bc,de
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 46 lines, work time: <TIME> seconds.
=== out out.bin
80                      ; add a,b
87 80                   ; add a,,b
87                      ; add a
8E                      ; adc a,(hl)
8F 8E                   ; adc a,,(hl)
DE 07                   ; sbc a,7
9F DE 07                ; sbc a,,7
97                      ; sub a
90                      ; sub a,b
97 90                   ; sub a,,b
DD 96 05                ; sub a,(ix+5)
B7 ED 52                ; sub hl,de
E6 E0                   ; and a,224
A7 E6 E0                ; and a,,224
E6 E0                   ; and 224
AF                      ; xor a,a
AF DD AD                ; xor a,,ixl
FD B6 FE                ; or a,(iy-2)
B7 FD B4                ; or a,,iyh
BE                      ; cp a,(hl)
BE                      ; cp a,[hl]
BF BF                   ; cp a,,a
09 DD 19                ; add hl,bc,,ix,de
04 0C 34                ; inc b,,c,,(hl)
DD 2B FD 35 01          ; dec ix,,(iy+1)
DD CB 03 10             ; rl (ix+3),b
DD CB 03 16 CB 10       ; rl (ix+3),,b
CB 21 CB 10             ; sla bc
FD CB 02 8F             ; res 1,(iy+2),a
FD CB 02 CE CB D0       ; set 1,(iy+2),,2,b
CB 47 CB 7E             ; bit 0,a,,7,(hl)
F5 C5 DD E5             ; push af,,bc,,ix
F1 C1                   ; pop af,,bc
78 4A 73                ; ld a,b,,c,d,,(hl),e
7E 23 12 13             ; ldi a,(hl),,(de),a
EB                      ; ex de,hl
C8 C0                   ; ret z,,nz
C7 CF FF                ; rst 0,,8,,38h
C3 34 12 E9             ; jp 1234h,,(hl)
C4 34 12 CD 78 56       ; call nz,1234h,,5678h
18 FE 18 FE             ; jr $,,$
10 FE 10 FE             ; djnz $,,$
ED 78 ED 40             ; in a,(c),,b,(c)
ED 79 D3 FE             ; out (c),a,,(254),a
ED 5E                   ; im 2
42 4B                   ; ld bc,de
