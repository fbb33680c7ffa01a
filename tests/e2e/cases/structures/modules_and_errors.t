# Structures take the module prefix; a second definition of a name is
# reported, replaces the first and defines its labels again (duplicates); a
# missing name, a structure inside itself, leftover text and too many
# instance values are reported, and the record is still emitted.
exit: 2
args: --nologo --raw=out.bin main.asm
=== file main.asm
 module m
 struct s
x byte 7
 ends
 struct s
x byte 8
 ends
v s
 endmodule
 struct
 struct self
me self
x byte 1 2
 ends
w self 1,2
=== stdout
@passes 4 6 9
Errors: 12, warnings: 0, compiled: 16 lines, work time: <TIME> seconds.
=== stderr
main.asm(5):: error: Duplicate structure name: s
main.asm(7):: error: Duplicate label: m.s
main.asm(7):: error: Duplicate label: m.s.x
main.asm(10):: error: [STRUCT] Illegal structure name
main.asm(13):: error: [STRUCT] Unexpected: 2
main.asm(15):: error: [STRUCT] Syntax error - too many arguments?
main.asm(12):: error: [STRUCT] Use structure itself
main.asm(13):: error: [STRUCT] Unexpected: 2
main.asm(15):: error: [STRUCT] Syntax error - too many arguments?
error: [STRUCT] Use structure itself
error: [STRUCT] Unexpected: 2
error: [STRUCT] Syntax error - too many arguments?
=== out out.bin
08 01
