# A structure may hold 65536 bytes, the whole address space. The member that
# would make it longer (a field, a block, an alignment, the offset, a nested
# structure) is refused with the structure's name, and nothing more is added
# to it; an instance of a refused structure is reported and emits nothing.
exit: 2
=== file main.asm
 output "out.bin"
 struct full
 ds 65535
 byte 7
 ends
 struct byfield
 ds 65535
 word 1
 byte 2
 ends
 struct byblock, 100
 ds 65437
 ends
 struct byalign
 byte 1
 align 131072
 ends
 struct byoffset, 70000
 ends
 struct negative, -70000
 ends
 struct bynesting
 full
 byte 0
 ends
 byfield 5
 full
=== size out.bin 65536
=== out out.bin at 0xFFFE
00 07
=== stdout
@passes 6 7 8
Errors: 9, warnings: 0, compiled: 28 lines, work time: <TIME> seconds.
=== stderr
main.asm(8):: error: [STRUCT] Structure larger than 65536 bytes: byfield
main.asm(12):: error: [STRUCT] Structure larger than 65536 bytes: byblock
main.asm(16):: error: [STRUCT] Structure larger than 65536 bytes: byalign
main.asm(18):: error: [STRUCT] Structure larger than 65536 bytes: byoffset
main.asm(20):: error: [STRUCT] Structure larger than 65536 bytes: negative
main.asm(24):: error: [STRUCT] Structure larger than 65536 bytes: bynesting
main.asm(26):: error: [STRUCT] Structure larger than 65536 bytes: byfield
main.asm(26):: error: [STRUCT] Structure larger than 65536 bytes: byfield
error: [STRUCT] Structure larger than 65536 bytes: byfield
