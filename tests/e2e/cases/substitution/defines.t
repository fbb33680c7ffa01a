# Defined names are replaced before the line is parsed, and the result is
# scanned again, so a define may name another one. Names in quotations stay;
# after the register name AF' the line is not a quotation, so a name there is
# still replaced (and then left over).
exit: 2
=== file main.asm
 output out.bin
 DEFINE A B
 DEFINE B 5
 ld a,A
 DEFINE X 1
 db "X",'X',X ; X
 ex af,af' X
 ld a,'X' ; the single-quoted name stays
=== stdout
@passes 0 0 1
Errors: 2, warnings: 0, compiled: 9 lines, work time: <TIME> seconds.
=== stderr
main.asm(7):: error: Unexpected: 1
error: Unexpected: 1
=== out out.bin
3E 05        ; ld a,5
58 58 01     ; db "X",'X',1
08           ; ex af,af'
3E 58        ; ld a,'X'
