# The messages of an instance: an instance label that is no valid name (the
# record is still emitted), field values out of range (warnings), a missing
# closing brace. The last instance moves after pass 1 (the DS before it
# counts a label defined further down) and its labels take the settled
# address, as address labels do, without a report.
exit: 2
args: --nologo --sym=out.sym --raw=out.bin main.asm
=== file main.asm
 struct pt
x byte 1
y word 2
 ends
a+b pt -129,-32769
q pt {1,2
 ds n
p1 pt
n equ 2
=== stdout
@passes 3 7 11
Errors: 15, warnings: 6, compiled: 10 lines, work time: <TIME> seconds.
=== stderr
main.asm(5):: error: Illegal labelname: a+b
main.asm(5):: error: Illegal labelname: a+b.x
main.asm(5):: error: Illegal labelname: a+b.y
main.asm(5):: error: Invalid labelname: a+b
main.asm(5):: error: Invalid labelname: a+b.x
main.asm(5):: error: Invalid labelname: a+b.y
main.asm(5):: warning: Bytes lost
main.asm(5):: warning: Bytes lost
main.asm(6):: error: closing } missing
main.asm(5):: error: Invalid labelname: a+b
main.asm(5):: error: Invalid labelname: a+b.x
main.asm(5):: error: Invalid labelname: a+b.y
main.asm(5):: warning: Bytes lost
main.asm(5):: warning: Bytes lost
main.asm(6):: error: closing } missing
error: Invalid labelname: a+b
error: Invalid labelname: a+b.x
error: Invalid labelname: a+b.y
warning: Bytes lost
warning: Bytes lost
error: closing } missing
=== out out.bin
7F FF 7F  01 02 00  00 00  01 02 00
=== out out.sym text
pt: equ 0x00000003
pt.x: equ 0x00000000
pt.y: equ 0x00000001
q: equ 0x00000003
q.x: equ 0x00000003
q.y: equ 0x00000004
n: equ 0x00000002
p1: equ 0x00000008
p1.x: equ 0x00000008
p1.y: equ 0x00000009
