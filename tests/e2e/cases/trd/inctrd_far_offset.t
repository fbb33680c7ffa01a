# An offset near the top of the value range, added to the file's position in
# the image, lies past the end of the image: the inclusion stops there.
exit: 3
args: --nologo --tarvex-mode main.asm
=== file img.trd hex
64 61 74 61 20 20 20 20 43 00 00 05 00 0F 0F 9F
00*655344
=== file main.asm
 inctrd "img.trd","data.C",7FFFFFFFh,1
=== stderr
main.asm(1):: error: Offset beyond file length
