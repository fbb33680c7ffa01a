# SAVETRD refuses an image that is too short or not a TR-DOS disk (the
# system sector's disk type is checked) and leaves it as it was.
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
=== stdout
@passes 0 0 2
Errors: 2, warnings: 0, compiled: 4 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: Failed to read TRD image from (I/O error or invalid format): short.trd
main.asm(3):: error: Failed to read TRD image from (I/O error or invalid format): other.trd
=== size short.trd 2304
=== size other.trd 655360
=== out other.trd at 0
00
