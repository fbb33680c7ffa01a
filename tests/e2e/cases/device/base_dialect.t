# DEVICE, SLOT and PAGE exist only in the extended dialect; the save
# directives exist in every dialect and refuse to work without a device.
exit: 2
=== file main.asm
 device ZXSPECTRUM48
 slot 1
 page 1
 savebin "x.bin",0
=== nofile x.bin
=== stdout
@passes 0 0 4
Errors: 7, warnings: 0, compiled: 5 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: error: Unrecognized instruction: device ZXSPECTRUM48
main.asm(2):: error: Unrecognized instruction: slot 1
main.asm(3):: error: Unrecognized instruction: page 1
main.asm(4):: error: SAVEBIN only allowed in real device emulation mode (See DEVICE)
error: Unrecognized instruction: device ZXSPECTRUM48
error: Unrecognized instruction: slot 1
error: Unrecognized instruction: page 1
