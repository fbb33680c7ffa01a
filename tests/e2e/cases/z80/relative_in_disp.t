# Inside a displacement block relative jumps count from the displaced
# address, and so does their range test.
args: --nologo --tarvex-mode --raw=out.bin main.asm
exit: 2
=== file main.asm
 org 8000h
 disp 4000h
loop: djnz loop
 jr loop
 jr 4081h
 jr 8000h
 ent
 jr $
 djnz 8000h
=== out out.bin
10 FE           ; 4000h djnz loop
18 FC           ; 4002h jr loop
18 7B           ; 4004h jr 4081h
18 00           ; 4006h jr 8000h is out of range here
18 FE           ; 8008h jr $
10 F4           ; 800Ah djnz 8000h
=== stdout
@passes 0 0 1
Errors: 2, warnings: 0, compiled: 10 lines, work time: <TIME> seconds.
=== stderr
main.asm(6):: error: [JR] Target out of range (16376)
error: [JR] Target out of range (16376)
