# A three-character type reaches into the start field; a name without a dot
# gets a blank type and is cut to eight characters.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum48
 emptytrd "disk.trd"
 savetrd "disk.trd","prog.Cab",8000h,1
 savetrd "disk.trd","averylongname",8000h,1
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 5 lines, work time: <TIME> seconds.
=== out disk.trd at 0
70 72 6F 67 20 20 20 20 43 61 62 01 00 01 00 01
61 76 65 72 79 6C 6F 6E 20 00 80 01 00 01 01 01
