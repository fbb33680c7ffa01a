# Jump and call targets through labels defined before and after the jump,
# numbered temporary labels searched backwards and forwards, '$', every
# condition, targets whose names begin like a condition, jumps through
# registers and further operand sets.
args: --nologo --raw=out.bin main.asm
=== file main.asm
 org 8000h
top: jr later
 jr nz,top
1: djnz 1b
 jr c,1f
 jp z,top
1: call later,top
 jp (ix)
 jp iy
 jp (8000h)
 ret nc,c
 jr $+2
 jr nc,1b,2f     ; the further operand set is a whole one: jr 2f
2: jp po,later
 call nz,later,m,top
later: ret
px: jp px        ; a name that begins like a condition is a target
c1: call c1
=== out out.bin
18 27           ; 8000h jr later (8029h)
20 FC           ; 8002h jr nz,top
10 FE           ; 8004h djnz 1b
38 03           ; 8006h jr c,1f (800Bh)
CA 00 80        ; 8008h jp z,top
CD 29 80 CD 00 80 ; 800Bh call later / call top
DD E9           ; 8011h jp (ix)
FD E9           ; 8013h jp (iy)
C3 00 80        ; 8015h jp (8000h) is an absolute jump
D0 D8           ; 8018h ret nc / ret c
18 00           ; 801Ah jr $+2
30 ED 18 00     ; 801Ch jr nc,1b (800Bh) / 801Eh jr 2f (8020h)
E2 29 80        ; 8020h jp po,later
C4 29 80 FC 00 80 ; 8023h call nz,later / call m,top
C9              ; 8029h ret
C3 2A 80        ; 802Ah jp px
CD 2D 80        ; 802Dh call c1
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 19 lines, work time: <TIME> seconds.
