# The syntax letter a and the ZX Spectrum Next forms together: their repeated
# operand sets are separated by ",," as well, and a single comma ends the
# instruction. The bytes agree with the GNU assembler for z80 with
# -march=z80n -sdcc, each ",," set written as an instruction of its own.
args: --nologo --zxnext --syntax=a --raw=out.bin main.asm
exit: 2
=== file main.asm noeol
 push af,,1234h
 add hl,a,,de,a
 jp (c),,(hl)
 add de,1234h,,a,b
 push 1,2
=== stdout
@passes 0 0 1
Errors: 2, warnings: 0, compiled: 5 lines, work time: <TIME> seconds.
=== stderr
main.asm(5):: error: Unexpected: ,2
error: Unexpected: ,2
=== out out.bin
F5 ED 8A 12 34   ; push af : push 1234h
ED 31 ED 32      ; add hl,a : add de,a
ED 98 E9         ; jp (c) : jp (hl)
ED 35 34 12 80   ; add de,1234h : add a,b
ED 8A 00 01      ; push 1, then ",2" is left over
