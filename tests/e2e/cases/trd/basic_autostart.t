# A BASIC file keeps its length in the start field; an autostart line adds
# the marker 80h AAh and the line number after the data, taking a fourth sector.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum48
 emptytrd "disk.trd"
 savetrd "disk.trd","boot.B",8000h,1000,10
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 4 lines, work time: <TIME> seconds.
=== out disk.trd at 0
62 6F 6F 74 20 20 20 20 42 E8 03 E8 03 04 00 01
=== out disk.trd at 0x13E8
80 AA 0A 00
