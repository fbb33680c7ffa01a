# The Next's instructions are real instructions: "Z80-STRICT" takes them and
# refuses only the multi-instruction forms, as without --zxnext.
args: --nologo --zxnext --default-cpu=Z80-STRICT --raw=out.bin main.asm
exit: 2
=== file main.asm
 add hl,a
 push 1234h
 nextreg 7,a
 jp (c)
 ldix
 ld bc,de
 ldi a,(hl)
=== out out.bin
ED 31               ; add hl,a
ED 8A 12 34         ; push 1234h
ED 92 07            ; nextreg 7,a
ED 98               ; jp (c)
ED A4               ; ldix
ED A0               ; ldi, without operands under Z80-STRICT
=== stdout
@passes 0 0 2
Errors: 4, warnings: 0, compiled: 8 lines, work time: <TIME> seconds.
=== stderr
main.asm(6):: error: Illegal instruction:  ld bc,de
main.asm(7):: error: Unexpected: a,(hl)
error: Illegal instruction:  ld bc,de
error: Unexpected: a,(hl)
