# Adding a file whose name is taken: a last file disappears with its space;
# a file with others after it is marked deleted and counted as such.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum48
 emptytrd "disk.trd"
 savetrd "disk.trd","a.C",8000h,256
 savetrd "disk.trd","a.C",8000h,512
 savetrd "disk.trd","b.C",8000h,256
 savetrd "disk.trd","a.C",8000h,256
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 7 lines, work time: <TIME> seconds.
=== out disk.trd at 0
01 20 20 20 20 20 20 20 43 00 80 00 02 02 00 01   ; the second a.C, now deleted
62 20 20 20 20 20 20 20 43 00 80 00 01 01 02 01
61 20 20 20 20 20 20 20 43 00 80 00 01 01 03 01
=== out disk.trd at 0x8E1
04 01 16 03 EC 09 10
=== out disk.trd at 0x8F4
01
