# A form that no instruction handler accepts is reported once with the whole
# line and ends the line: the rest is not parsed. A valid instruction
# followed by a stray word is assembled and the word is unexpected.
exit: 2
=== file main.asm
 output "out.bin"
 ex hl,bc junk
 ld a,b xyz
 im 3
 nop
=== out out.bin
78 00
=== stdout
@passes 0 0 3
Errors: 6, warnings: 0, compiled: 6 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: Illegal instruction:  ex hl,bc junk
main.asm(3):: error: Unexpected: xyz
main.asm(4):: error: Illegal instruction:  im 3
error: Illegal instruction:  ex hl,bc junk
error: Unexpected: xyz
error: Illegal instruction:  im 3
