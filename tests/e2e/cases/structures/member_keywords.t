# Every spelling of a member keyword, in lower and in upper case, gives its
# field width or block ('#' needs no blank after it); fields are stored
# least significant byte first, blocks emit their fill byte. Definition
# lines take defines and comments as any line does; ENDS may have a dot.
args: --nologo --sym=out.sym --raw=out.bin main.asm
=== file main.asm
 define FILL 0x27
 struct k
b1 db 1
b2 defb 2
b3 BYTE 3
w1 dw 0x0102
w2 DEFW 0x0304
w3 word 0x0506
d1 dd 0x0708090A
d2 defd 0x0B0C0D0E
d3 DWORD 0x0F101112
t1 d24 0x131415
t2 D24 0x161718
s1 # 1,0x21
s2 #2,0x22
s3 DS 1,0x23
s4 defs 1,0x24
s5 block 1,0x25
s6 BLOCK 1,0x26
s7 ds 1,FILL ; one more block
/* skipped byte 0x99
 still skipped */
 .ENDS
 k
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 25 lines, work time: <TIME> seconds.
=== out out.bin
01 02 03                    ; db defb BYTE
02 01 04 03 06 05           ; dw DEFW word
0A 09 08 07 0E 0D 0C 0B     ; dd defd
12 11 10 0F                 ; DWORD
15 14 13 18 17 16           ; d24 D24
21 22 22 23 24 25 26 27     ; # #2 DS defs block BLOCK ds
=== out out.sym text
k: equ 0x00000023
k.b1: equ 0x00000000
k.b2: equ 0x00000001
k.b3: equ 0x00000002
k.w1: equ 0x00000003
k.w2: equ 0x00000005
k.w3: equ 0x00000007
k.d1: equ 0x00000009
k.d2: equ 0x0000000D
k.d3: equ 0x00000011
k.t1: equ 0x00000015
k.t2: equ 0x00000018
k.s1: equ 0x0000001B
k.s2: equ 0x0000001C
k.s3: equ 0x0000001E
k.s4: equ 0x0000001F
k.s5: equ 0x00000020
k.s6: equ 0x00000021
k.s7: equ 0x00000022
