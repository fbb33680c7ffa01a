# SAVETRD refuses an image that is too short or not a TR-DOS disk (the
# system sector's disk type is checked) and leaves it as it was. A new image
# or Hobeta file that cannot be created is reported, once per line, and the
# run goes on.
exit: 2
args: --nologo --tarvex-mode main.asm
=== file short.trd hex
00*2304
=== file other.trd hex
00*0x8E3
17 00 00 00 10
00*0x9F718
=== file main.asm
 device zxspectrum48
 savetrd "short.trd","a.C",8000h,1
 savetrd "other.trd","a.C",8000h,1
 emptytrd "nodir/x.trd"
 savehob "nodir/f.hob","f.C",8000h,1
=== stdout
@passes 0 0 4
Errors: 4, warnings: 0, compiled: 6 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: Failed to read TRD image from (I/O error or invalid format): short.trd
main.asm(3):: error: Failed to read TRD image from (I/O error or invalid format): other.trd
main.asm(4):: error: Error opening file: nodir/x.trd
main.asm(5):: error: Error opening file: nodir/f.hob
=== size short.trd 2304
=== size other.trd 655360
=== out other.trd at 0
00
