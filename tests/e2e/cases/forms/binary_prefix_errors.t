# A binary digit is 0 or 1: after 0b any other digit is "Digit not in base",
# as it was before 0b was a prefix, and so is 0b1d (a decimal number with the
# digit b), with the reports that follow an unreadable operand. A jump to 0b2
# is no temporary label reference.
args: --nologo --raw=out.bin main.asm
exit: 2
=== file main.asm
 org 0x8000
 ld a,0b102
 ld a,0b1d
 jr 0b2
 db 1
=== out out.bin hex
3E 00
3E 00
18 00
01
=== stdout
@passes 0 3 11
Errors: 19, warnings: 0, compiled: 6 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: Digit not in base: 0b102
main.asm(3):: error: Digit not in base: 0b1d
main.asm(4):: error: Digit not in base: 0b2
main.asm(2):: error: Digit not in base: 0b102
main.asm(2):: error: Operand expected
main.asm(2):: error: Unexpected: 0b102
main.asm(3):: error: Digit not in base: 0b1d
main.asm(3):: error: Operand expected
main.asm(3):: error: Unexpected: 0b1d
main.asm(4):: error: Digit not in base: 0b2
main.asm(4):: error: Unexpected: 0b2
error: Digit not in base: 0b102
error: Operand expected
error: Unexpected: 0b102
error: Digit not in base: 0b1d
error: Operand expected
error: Unexpected: 0b1d
error: Digit not in base: 0b2
error: Unexpected: 0b2
