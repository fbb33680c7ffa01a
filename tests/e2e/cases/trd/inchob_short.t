# A Hobeta file too short to hold the length field is fatal.
exit: 2
args: --nologo --tarvex-mode main.asm
=== file short.hob hex
00*12
=== file main.asm
 inchob "short.hob"
=== stderr
main.asm(1):: error: [INCHOB] Hobeta file has wrong format: short.hob
