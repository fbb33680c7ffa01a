# A 300-byte code file added to an empty image: catalogue entry 0 with the
# name, type, start, length, 2 sectors and position track 1 sector 0; the
# system sector moves on to sector 2 with 1 file and 2542 free sectors.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum48
 org 8000h
 db 1,2,3
 emptytrd "disk.trd"
 savetrd "disk.trd","prog.C",8000h,300
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 6 lines, work time: <TIME> seconds.
=== size disk.trd 655360
=== out disk.trd at 0
70 72 6F 67 20 20 20 20 43 00 80 2C 01 02 00 01
00
=== out disk.trd at 0x8E1
02 01 16 01 EE 09 10
=== out disk.trd at 0x1000
01 02 03 00
