# EMPTYTRD writes a 640 KB image: an empty catalogue and a system sector with
# the first free position at track 1, disk type 16h, 2544 free sectors, the
# TR-DOS byte 10h and a blank label. Nothing is written before pass 3.
=== file main.asm
 emptytrd "disk.trd"
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 2 lines, work time: <TIME> seconds.
=== size disk.trd 655360
=== out disk.trd at 0x800
00
=== out disk.trd at 0x8E1
00 01 16 00 F0 09 10
=== out disk.trd at 0x8F4
00 20 20 20 20 20 20 20 20
