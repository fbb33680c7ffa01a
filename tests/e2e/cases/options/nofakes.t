# --nofakes is --default-cpu=Z80-STRICT: the multi-instruction forms are
# refused, the real instructions are not. As for every option the last one
# given wins (see nofakes_then_z80). The "Illegal instruction" of pass 3 is
# not repeated in pass 4, as the last error stands on the same line.
args: --nologo --raw=out.bin main.asm --nofakes
exit: 2
=== file main.asm noeol
 ld b,d
 ld bc,de
 ld c,e
=== stdout
@passes 0 0 1
Errors: 1, warnings: 0, compiled: 3 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: Illegal instruction:  ld bc,de
=== out out.bin
42 4B
