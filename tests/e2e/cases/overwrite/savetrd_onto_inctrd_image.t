# An image that INCTRD reads is an input: SAVETRD does not add to it.
args: --nologo --tarvex-mode main.asm
exit: 4
=== file main.asm
 device zxspectrum48
 org 8000h
 inctrd "disk.trd", "code.C"
 savetrd "disk.trd", "more.C", 8000h, 1
=== file disk.trd hex
636F64652020202043 0080 0100 01 00 01  ; "code    C" at 8000h, 1 byte, at track 1
00*2032                               ; the rest of the catalogue
00*225 00 01 16 01 00 00 10 00*13 2020202020202020 00*3  ; system sector up to its end
00*1792                               ; sectors 9 to 15 of track 0
AB 00*255                             ; the file's sector
=== size disk.trd 4352
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
=== stderr
main.asm(4):: error: Output file is also a source file: disk.trd
