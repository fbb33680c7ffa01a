# "Bytes lost" is a warning wherever a value lies below the signed range of
# its width (byte, word and 24-bit lists, instruction operands, structure
# defaults and instance values) and for JP and CALL targets above 0FFFFh.
# It is shown from pass 2 on, in pass 4 in the short form, counts in
# _WARNINGS and in the summary, and leaves _ERRORS and the exit status
# alone: the low bits are written and the run succeeds.
args: --nologo --raw=out.bin main.asm
=== file main.asm
 db -200
 dw -40000
 d24 -8388609
 ld a,-129
 jp 10000h
 call 12345h
 struct s
f byte -129
 ends
 s -300
 db _ERRORS, _WARNINGS
=== out out.bin
38              ; db -200
C0 63           ; dw -40000
FF FF 7F        ; d24 -8388609
3E 7F           ; ld a,-129
C3 00 00        ; jp 10000h
CD 45 23        ; call 12345h
D4              ; s -300
00 10           ; no error; eight warnings in pass 2 and eight in pass 3
=== stdout
@passes 0 0 0
Errors: 0, warnings: 24, compiled: 12 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: warning: Bytes lost
main.asm(2):: warning: Bytes lost
main.asm(3):: warning: Bytes lost
main.asm(4):: warning: Bytes lost
main.asm(5):: warning: [JP] Bytes lost
main.asm(6):: warning: [CALL] Bytes lost
main.asm(8):: warning: Bytes lost
main.asm(10):: warning: Bytes lost
main.asm(1):: warning: Bytes lost
main.asm(2):: warning: Bytes lost
main.asm(3):: warning: Bytes lost
main.asm(4):: warning: Bytes lost
main.asm(5):: warning: [JP] Bytes lost
main.asm(6):: warning: [CALL] Bytes lost
main.asm(8):: warning: Bytes lost
main.asm(10):: warning: Bytes lost
warning: Bytes lost
warning: Bytes lost
warning: Bytes lost
warning: Bytes lost
warning: [JP] Bytes lost
warning: [CALL] Bytes lost
warning: Bytes lost
warning: Bytes lost
