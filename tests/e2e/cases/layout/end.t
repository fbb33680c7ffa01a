# END stops reading the sources for the rest of the pass; an address above
# 0xFFFF (also a negative one) is refused and reading goes on.
exit: 2
=== file main.asm
 output "out.bin"
 db 1
 end 0x10000
 db 2
 end -1
 db 3
 END 0x8000
 db 4
=== out out.bin
01 02 03
=== stdout
@passes 0 0 2
Errors: 4, warnings: 0, compiled: 7 lines, work time: <TIME> seconds.
=== stderr
main.asm(3):: error: [END] Invalid address: 10000
main.asm(5):: error: [END] Invalid address: ffffffff
error: [END] Invalid address: 10000
error: [END] Invalid address: ffffffff
