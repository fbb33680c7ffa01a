# A structure offset that uses a label defined further down warns of the
# forward reference in pass 1. The structure is defined afresh in every
# pass, so its instances get the settled layout; its labels, though, keep
# the values of pass 1, and pass 3 reports each that has changed, so the
# wrong values read through them do not pass unnoticed.
args: --nologo --raw=out.bin main.asm
exit: 2
=== file main.asm
 struct s, base
a byte 4
 ends
 s
 db s.a, s
base equ 2
=== out out.bin
00 00 04        ; the instance, its field at offset 2
00 01           ; s.a and s as pass 1 left them
=== stdout
@passes 0 0 2
Errors: 2, warnings: 1, compiled: 7 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: warning: [STRUCT] Forward reference
main.asm(3):: error: Label has different value in pass 2: s
main.asm(3):: error: Label has different value in pass 2: s.a
