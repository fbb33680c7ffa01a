# Under --syntax=a a single comma never starts a further operand set: the
# instruction ends there and the line parser reports the rest as "Unexpected"
# (in pass 3 and again in pass 4). What was read before the comma is kept.
args: --nologo --syntax=a --raw=out.bin main.asm
exit: 2
=== file main.asm noeol
 push af,bc
 inc b,c
 ret z,nz
 push af, ,bc
=== stdout
@passes 0 0 4
Errors: 8, warnings: 0, compiled: 4 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: error: Unexpected: ,bc
main.asm(2):: error: Unexpected: ,c
main.asm(3):: error: Unexpected: ,nz
main.asm(4):: error: Unexpected: , ,bc
error: Unexpected: ,bc
error: Unexpected: ,c
error: Unexpected: ,nz
error: Unexpected: , ,bc
=== out out.bin
F5    ; push af
04    ; inc b
C8    ; ret z
F5    ; push af: the two commas of a separator stand together
