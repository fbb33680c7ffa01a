# A condition on a label defined further down is a forward reference in the
# first pass, which takes the false branch; later passes take the branch the
# value selects, and so the label after the block moves between passes. The
# forward reference is a warning: the bytes are right, the exit status is 0.
=== file main.asm
 output "out.bin"
 if later
 db 1
 else
 db 2,2
 endif
 dw after
after db 0
later equ 3
=== out out.bin
01 03 00 00
=== stdout
@passes 0 0 0
Errors: 0, warnings: 1, compiled: 11 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: warning: [IF] Forward reference
