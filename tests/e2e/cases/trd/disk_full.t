# Ten files of 254 sectors and one of 4 fill the disk to its last sector:
# the free position is then track A0h, no sector is free, and another file is
# refused, even an empty one, which would begin beyond the last sector.
exit: 2
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum48
 emptytrd "disk.trd"
 savetrd "disk.trd","f0.C",0,0FE00h
 savetrd "disk.trd","f1.C",0,0FE00h
 savetrd "disk.trd","f2.C",0,0FE00h
 savetrd "disk.trd","f3.C",0,0FE00h
 savetrd "disk.trd","f4.C",0,0FE00h
 savetrd "disk.trd","f5.C",0,0FE00h
 savetrd "disk.trd","f6.C",0,0FE00h
 savetrd "disk.trd","f7.C",0,0FE00h
 savetrd "disk.trd","f8.C",0,0FE00h
 savetrd "disk.trd","f9.C",0,0FE00h
 savetrd "disk.trd","last.C",0,400h
 savetrd "disk.trd","empty.C",0,0
 savetrd "disk.trd","byte.C",0,1
=== stdout
@passes 0 0 2
Errors: 2, warnings: 0, compiled: 16 lines, work time: <TIME> seconds.
=== stderr
main.asm(14):: error: No space in TRD image: disk.trd
main.asm(15):: error: No space in TRD image: disk.trd
=== out disk.trd at 0xA0
6C 61 73 74 20 20 20 20 43 00 00 00 04 04 0C 9F
00
=== out disk.trd at 0x8E1
00 A0 16 0B 00 00 10
