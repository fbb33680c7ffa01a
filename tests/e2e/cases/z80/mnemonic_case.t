# Mnemonics are known in lower and in upper case only; registers are matched
# each on its own, in one case throughout.
args: --nologo --raw=out.bin main.asm
exit: 2
=== file main.asm
 ld a,b
 LD A,B
 LD a,B
 Ld a,b
 ld Ab,b
=== out out.bin
78 78 78
=== stdout
@passes 0 0 2
Errors: 4, warnings: 0, compiled: 6 lines, work time: <TIME> seconds.
=== stderr
main.asm(4):: error: Unrecognized instruction: Ld a,b
main.asm(5):: error: Illegal instruction:  ld Ab,b
error: Unrecognized instruction: Ld a,b
error: Illegal instruction:  ld Ab,b
