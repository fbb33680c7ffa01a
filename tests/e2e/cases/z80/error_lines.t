# Every line gives its own messages, each shown in the passes of its class
# (the pass-2 ones first, then pass 3, then pass 4 in the short form), and
# the bytes that the line still emits. Lost bytes are warnings.
args: --nologo --raw=out.bin main.asm
exit: 2
=== file main.asm
 Nop
 ld a,(ix+128)
 ld h,ixl
 im 3
 rst 7
 ex de
 ld bc,(ix+127)
 ld (iy+127),de
 add hl
 sub hl
 rl (ix+3),5
 set 1,(iy+2),i
 jr pe,0
 jr 1000h
 djnz 1000h
 jp 10000h
 call 10000h
 call z
 ld b,-129
 ld bc,sp
 push bc,junk
 1abc
 nop 5
 ld a,b,c
=== out out.bin
DD 7E 80            ; line 2, the displacement's low byte
DD 4E 7F DD 46 80   ; line 7, the second displacement 80h
FD 73 7F FD 72 80   ; line 8
DD CB 03 16         ; line 11, without the copy register
FD CB 02 CE         ; line 12
18 00               ; line 14 at 17h
10 00               ; line 15 at 19h
C3 00 00            ; line 16
CD 00 00            ; line 17
06 7F               ; line 19
01 00 00            ; line 20
C5                  ; line 21
00                  ; line 23
78                  ; line 24
=== stdout
@passes 0 10 32
Errors: 54, warnings: 9, compiled: 25 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: Offset out of range
main.asm(5):: error: [RST] Illegal operand:  rst 7
main.asm(6):: error: [EX] Comma expected
main.asm(7):: error: Offset out of range1
main.asm(9):: error: [ADD] Comma expected
main.asm(10):: error: Comma expected
main.asm(11):: error: [RL] Illegal operand: 5
main.asm(12):: error: [SET] Illegal operand: i
main.asm(13):: error: [JR] Illegal condition
main.asm(15):: error: [DJNZ] Target out of range (4069)
main.asm(16):: warning: [JP] Bytes lost
main.asm(17):: warning: [CALL] Bytes lost
main.asm(19):: warning: Bytes lost
main.asm(1):: error: Unrecognized instruction: Nop
main.asm(2):: error: Offset out of range
main.asm(3):: error: Illegal instruction:  ld h,ixl
main.asm(4):: error: Illegal instruction:  im 3
main.asm(5):: error: [RST] Illegal operand:  rst 7
main.asm(6):: error: [EX] Comma expected
main.asm(7):: error: Offset out of range1
main.asm(8):: error: Offset out of range
main.asm(9):: error: [ADD] Comma expected
main.asm(10):: error: Comma expected
main.asm(11):: error: [RL] Illegal operand: 5
main.asm(12):: error: [SET] Illegal operand: i
main.asm(13):: error: [JR] Illegal condition
main.asm(14):: error: [JR] Target out of range (4071)
main.asm(15):: error: [DJNZ] Target out of range (4069)
main.asm(16):: warning: [JP] Bytes lost
main.asm(17):: warning: [CALL] Bytes lost
main.asm(18):: error: Operand expected
main.asm(19):: warning: Bytes lost
main.asm(20):: error: Operand expected
main.asm(21):: error: Unexpected: junk
main.asm(22):: error: Unrecognized instruction: 1abc
main.asm(22):: error: Unexpected: 1abc
main.asm(23):: error: Unexpected: 5
main.asm(24):: error: Illegal instruction:  ld a,b,c
error: Unrecognized instruction: Nop
error: Offset out of range
error: Illegal instruction:  ld h,ixl
error: Illegal instruction:  im 3
error: [RST] Illegal operand:  rst 7
error: [EX] Comma expected
error: Offset out of range1
error: Offset out of range
error: [ADD] Comma expected
error: Comma expected
error: [RL] Illegal operand: 5
error: [SET] Illegal operand: i
error: [JR] Illegal condition
error: [JR] Target out of range (4071)
error: [DJNZ] Target out of range (4069)
warning: [JP] Bytes lost
warning: [CALL] Bytes lost
error: Operand expected
warning: Bytes lost
error: Operand expected
error: Unexpected: junk
error: Unrecognized instruction: 1abc
error: Unexpected: 1abc
error: Unexpected: 5
error: Illegal instruction:  ld a,b,c
