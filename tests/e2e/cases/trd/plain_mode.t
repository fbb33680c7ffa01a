# Without a device SAVETRD and SAVEHOB report once, in pass 3, and write
# nothing, while their operands are still checked; EMPTYTRD needs no device.
exit: 2
=== file main.asm
 emptytrd "disk.trd"
 savetrd "disk.trd","a.C",8000h,10
 savehob "f.hob","f.C",3FFFh
=== stdout
@passes 0 0 3
Errors: 4, warnings: 0, compiled: 4 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: SAVETRD only allowed in real device emulation mode (See DEVICE)
main.asm(3):: error: SAVEHOB only allowed in real device emulation mode (See DEVICE)
main.asm(3):: error: [SAVEHOB] Values less than 4000h are not allowed: savehob "f.hob","f.C",3FFFh
error: [SAVEHOB] Values less than 4000h are not allowed: savehob "f.hob","f.C",3FFFh
=== size disk.trd 655360
=== out disk.trd at 0
00
=== out disk.trd at 0x8E4
00
=== nofile f.hob
