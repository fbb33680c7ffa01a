# Under "Z80-STRICT" every multi-instruction form is an illegal instruction
# (reported from pass 3 on, once per line), while the real and undocumented
# instructions around it still assemble; LDI and LDD take no operands, so the
# line parser reports them as unexpected.
args: --nologo --default-cpu=Z80-STRICT --raw=out.bin main.asm
exit: 2
=== file main.asm
 ld b,ixh
 ld bc,de
 ld hl,(ix+2)
 sub hl,bc
 rl bc
 sla hl
 ldi a,(hl)
 ldd
 out (c),0
 ld a,b,bc,de
=== out out.bin
DD 44           ; ld b,ixh
29              ; sla hl is add hl,hl
ED A0           ; ldi
ED A8           ; ldd
ED 71           ; out (c),0
78              ; ld a,b before the refused ld bc,de
=== stdout
@passes 0 0 6
Errors: 12, warnings: 0, compiled: 11 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: Illegal instruction:  ld bc,de
main.asm(3):: error: Illegal instruction:  ld hl,(ix+2)
main.asm(4):: error: Illegal instruction:  sub hl,bc
main.asm(5):: error: Illegal instruction:  rl bc
main.asm(7):: error: Unexpected: a,(hl)
main.asm(10):: error: Illegal instruction:  ld a,b,bc,de
error: Illegal instruction:  ld bc,de
error: Illegal instruction:  ld hl,(ix+2)
error: Illegal instruction:  sub hl,bc
error: Illegal instruction:  rl bc
error: Unexpected: a,(hl)
error: Illegal instruction:  ld a,b,bc,de
