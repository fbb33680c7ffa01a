# A structure offset that uses a label defined further down warns of the
# forward reference in pass 1. The structure is defined afresh in every
# pass, so its instances get the settled layout, and its labels are
# re-valued in pass 2 as every label is: the program assembles without an
# error, and s.a and s read the settled offset and size.
args: --nologo --raw=out.bin main.asm
=== file main.asm
 struct s, base
a byte 4
 ends
 s
 db s.a, s
base equ 2
=== out out.bin
00 00 04        ; the instance, its field at offset 2
02 03           ; s.a and s
=== stdout
@passes 0 0 0
Errors: 0, warnings: 1, compiled: 7 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: warning: [STRUCT] Forward reference
