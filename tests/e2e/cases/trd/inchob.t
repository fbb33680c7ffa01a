# INCHOB includes the data after the 17-byte header, by default as long as
# the header says; an offset counts from the first data byte, and may be
# left empty before a length.
exit: 2
args: --nologo --tarvex-mode main.asm
=== file f.hob hex
66 20 20 20 20 20 20 20 43 00 80 05 00 00 01 78 11 01 02 03 04 05
=== file main.asm
 output "out.bin"
 inchob "f.hob"
 inchob "f.hob",2,3
 inchob "f.hob",,2
 inchob "f.hob",-1
=== stdout
@passes 0 1 2
Errors: 3, warnings: 0, compiled: 6 lines, work time: <TIME> seconds.
=== stderr
main.asm(5):: error: [INCHOB] Negative values are not allowed: inchob "f.hob",-1
main.asm(5):: error: [INCHOB] Negative values are not allowed: inchob "f.hob",-1
error: [INCHOB] Negative values are not allowed: inchob "f.hob",-1
=== out out.bin
01 02 03 04 05  03 04 05  01 02
