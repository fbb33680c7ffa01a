# An offset near the top of the value range lies past the end of the file
# once the header is added to it: the inclusion stops there.
exit: 3
args: --nologo --tarvex-mode main.asm
=== file f.hob hex
66 20 20 20 20 20 20 20 43 00 80 05 00 00 01 78 11 01 02 03 04 05
=== file main.asm
 inchob "f.hob",7FFFFFFFh,1
=== stderr
main.asm(1):: error: Offset beyond file length
