# SIZE pads every output file with zero bytes up to the size when it is
# closed; the padding reaches the raw file too. Only the first SIZE counts.
args: --nologo --raw=raw.bin main.asm
exit: 2
=== file main.asm
 output "a.bin"
 size 4
 db 1
 output "b.bin"
 db 2,3
 size 20
=== out a.bin
01 00 00 00
=== out b.bin
02 03 00 00
=== out raw.bin
01 00 00 00 02 03 00 00
=== stdout
@passes 1 1 1
Errors: 1, warnings: 0, compiled: 7 lines, work time: <TIME> seconds.
=== stderr
main.asm(6):: error: [SIZE] Multiple sizes?
