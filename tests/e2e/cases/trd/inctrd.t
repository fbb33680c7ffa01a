# INCTRD includes a file of an image by its catalogue entry; the offset counts
# from 1 (0 and 1 both start at the first byte) and the length is optional.
# A length of 0, or an offset at or past the end of the file, includes
# nothing.
args: --nologo --tarvex-mode main.asm
=== file img.trd hex
64 61 74 61 20 20 20 20 43 00 00 05 00 01 00 01
00*4080
11 22 33 44 55
00*651259
=== file main.asm
 output "out.bin"
 inctrd "img.trd","data.C"
 inctrd "img.trd","data.C",1
 inctrd "img.trd","data.C",0,2
 inctrd "img.trd","data.C",3
 inctrd "img.trd","data.C",,1
 inctrd "img.trd","data.C",1,0
 inctrd "img.trd","data.C",6
 inctrd "img.trd","data.C",9
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 10 lines, work time: <TIME> seconds.
=== out out.bin
11 22 33 44 55  11 22 33 44 55  11 22  33 44 55  11
