# 0b or 0B followed by digits is a binary number. A token that ends in a
# suffix letter keeps the base of its suffix (0b1h is hexadecimal, 0bh is 11,
# 0b alone is 0 in binary), and a jump to 0b or 0f is still a jump to the
# temporary label 0.
args: --nologo --raw=out.bin main.asm
=== file main.asm
 org 0x8000
0 nop
 jr 0b
 jr 0f
0 ld a,0b1010
 ld a,0B11
 ld a,0b1h
 db 0b, 0bh, 0b101+0b1
 jp 0b1000000000000000
 dw 0b1111000011110000
=== out out.bin hex
00          ; 8000: temporary label 0
18 FD       ; jr 0b: back to 8000
18 00       ; jr 0f: on to 8005
3E 0A       ; 8005: temporary label 0, ld a,10
3E 03
3E B1
00 0B 06
C3 00 80
F0 F0
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 11 lines, work time: <TIME> seconds.
