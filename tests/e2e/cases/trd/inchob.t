# INCHOB includes the data after the header, by default as long as the
# header says; a file too short to hold the length field is fatal.
exit: 2
args: --nologo --tarvex-mode main.asm
=== file f.hob hex
66 20 20 20 20 20 20 20 43 00 80 05 00 00 01 78 11 01 02 03 04 05
=== file short.hob hex
00*12
=== file main.asm
 output "out.bin"
 inchob "f.hob"
 inchob "f.hob",2,3
 inchob "f.hob",,2
 inchob "short.hob"
=== stderr
main.asm(5):: error: [INCHOB] Hobeta file has wrong format: short.hob
