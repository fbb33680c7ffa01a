# The messages of a definition, each in the passes of its class: a missing
# offset (the STRUCT line is then no definition, so its lines assemble as
# ordinary ones), an offset that never resolves (a warning of every pass,
# with "Label not found" in pass 3), a numbered field label, blocks without
# count or fill, a default out of range (a warning), a member keyword in
# mixed case, a missing closing brace, ENDS without STRUCT and a definition
# that runs into the end of the file. Each member is still laid out.
exit: 2
args: --nologo --sym=out.sym --raw=out.bin main.asm
=== file main.asm
 struct a,
x byte 1
 ends
 struct b,nowhere
y byte 1
 ends
 struct c
1x byte 1
 ds
 ds 2,
v byte -129
w Byte 1
n b {5
 ends
 ends
 struct d
z byte 1
=== stdout
@passes 3 8 15
Errors: 21, warnings: 7, compiled: 19 lines, work time: <TIME> seconds.
=== stderr
main.asm(4):: warning: [STRUCT] Forward reference
main.asm(9):: error: [STRUCT] Expression expected
main.asm(10):: error: [STRUCT] Expression expected
main.asm(18):: error: [STRUCT] Unexpected end of structure
main.asm(3):: error: [ENDS] End structure without structure
main.asm(4):: warning: [STRUCT] Forward reference
main.asm(8):: error: [STRUCT] Number labels not allowed within structs
main.asm(11):: warning: Bytes lost
main.asm(12):: error: [STRUCT] Unexpected: Byte 1
main.asm(13):: error: closing } missing
main.asm(15):: error: [ENDS] End structure without structure
main.asm(1):: error: [STRUCT] Syntax error
main.asm(3):: error: [ENDS] End structure without structure
main.asm(4):: error: Label not found: nowhere
main.asm(4):: warning: [STRUCT] Forward reference
main.asm(8):: error: [STRUCT] Number labels not allowed within structs
main.asm(11):: warning: Bytes lost
main.asm(12):: error: [STRUCT] Unexpected: Byte 1
main.asm(13):: error: closing } missing
main.asm(15):: error: [ENDS] End structure without structure
error: [STRUCT] Syntax error
error: [ENDS] End structure without structure
warning: [STRUCT] Forward reference
error: [STRUCT] Number labels not allowed within structs
warning: Bytes lost
error: [STRUCT] Unexpected: Byte 1
error: closing } missing
error: [ENDS] End structure without structure
=== out out.bin
01
=== out out.sym text
x: equ 0x00000000
nowhere: equ 0x00000000
b: equ 0x00000001
b.y: equ 0x00000000
c: equ 0x00000006
c.v: equ 0x00000004
c.w: equ 0x00000005
c.n: equ 0x00000005
c.n.y: equ 0x00000005
d: equ 0x00000001
d.z: equ 0x00000000
