# A header in the label column reports what MACRO reports: a second
# definition of the name is a duplicate, its parameters are then unexpected
# and its body is assembled as ordinary lines. A header whose operands are no parameter list is read as before, as
# a label and a MACRO statement. The name of a macro is no label.
args: --nologo --raw=out.bin main.asm
exit: 2
=== file main.asm
 org 0x8000
m: MACRO a
 db a
 ENDM
m MACRO b
 db 9
 ENDM
bad MACRO x, 1y
 ENDM
 m 1
 dw m, bad
=== out out.bin hex
09          ; the body of the duplicate, in place
01          ; m 1
00 00       ; m is no label
01 80       ; bad is the label at 8001
=== stdout
@passes 2 3 6
Errors: 8, warnings: 0, compiled: 13 lines, work time: <TIME> seconds.
=== stderr
main.asm(5):: error: Duplicate macroname: m
main.asm(8):: error: Illegal macro argument: , 1y
main.asm(7):: error: [ENDM] End macro without macro
main.asm(5):: error: Unexpected: b
main.asm(7):: error: [ENDM] End macro without macro
main.asm(11):: error: Label not found: m
error: Unexpected: b
error: [ENDM] End macro without macro
