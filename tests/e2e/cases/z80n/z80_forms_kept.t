# With --zxnext the Z80 forms of ADD, PUSH and JP, the Next extends, keep
# their bytes and their errors, further operand sets, the trailing comma of a
# PUSH list and the 28-byte limit of a PUSH list included.
args: --nologo --zxnext=cspect --raw=out.bin main.asm
exit: 2
=== file main.asm
 org 8000h
 add a
 add b
 add (hl)
 add a,(ix+1),b
 add hl,de,ix,ix
 add iy,sp
 add a,hl
 add hl
 add hl,ix
 add hl,
 push af,bc,de,hl,ix,iy
 push bc,
 push bc,b
 push
 push ix,ix,ix,ix,ix,ix,ix,ix,ix,ix,ix,ix,ix,ix,bc
 jp (hl),(ix),[iy]
 jp hl
 jp (1234h)
 jp [1234h]
 jp c,1234h,nz,1
 jp $
 jp (bc)
 jp c
=== out out.bin
87                  ; add a
80                  ; add b
86                  ; add (hl)
DD 86 01 80         ; add a,(ix+1),b
19 DD 29            ; add hl,de,ix,ix
FD 39               ; add iy,sp
F5 C5 D5 E5 DD E5 FD E5  ; push af,bc,de,hl,ix,iy
C5                  ; push bc,
C5                  ; push bc,b
DDE5*14             ; push ix 14 times, the rest left over
E9 DD E9 FD E9      ; jp (hl),(ix),[iy]
E9                  ; jp hl
C3 34 12            ; jp (1234h)
DA 34 12 C2 01 00   ; jp c,1234h,nz,1
C3 41 80            ; jp $ at 8041h
C3 00 00            ; jp (bc)
=== stdout
@passes 0 1 12
Errors: 23, warnings: 0, compiled: 25 lines, work time: <TIME> seconds.
=== stderr
main.asm(9):: error: [ADD] Comma expected
main.asm(8):: error: Illegal instruction:  add a,hl
main.asm(9):: error: [ADD] Comma expected
main.asm(10):: error: Illegal instruction:  add hl,ix
main.asm(11):: error: Illegal instruction:  add hl,
main.asm(14):: error: Unexpected: b
main.asm(15):: error: Illegal instruction:  push
main.asm(16):: error: Unexpected: ,bc
main.asm(20):: error: Illegal instruction:  jp [1234h]
main.asm(23):: error: Syntax error: )
main.asm(23):: error: Unexpected: )
main.asm(24):: error: Operand expected
error: Illegal instruction:  add a,hl
error: [ADD] Comma expected
error: Illegal instruction:  add hl,ix
error: Illegal instruction:  add hl,
error: Unexpected: b
error: Illegal instruction:  push
error: Unexpected: ,bc
error: Illegal instruction:  jp [1234h]
error: Syntax error: )
error: Unexpected: )
error: Operand expected
