# Without a device SLOT and PAGE only warn and skip their operand unread,
# and SAVEBIN writes nothing.
args: --nologo --tarvex-mode main.asm
exit: 2
=== file main.asm
 slot nolabel
 page 1
 savebin "x.bin",0
=== nofile x.bin
=== stdout
@passes 0 0 1
Errors: 1, warnings: 6, compiled: 4 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: warning: SLOT only allowed in real device emulation mode (See DEVICE)
main.asm(2):: warning: PAGE only allowed in real device emulation mode (See DEVICE)
main.asm(1):: warning: SLOT only allowed in real device emulation mode (See DEVICE)
main.asm(2):: warning: PAGE only allowed in real device emulation mode (See DEVICE)
main.asm(3):: error: SAVEBIN only allowed in real device emulation mode (See DEVICE)
warning: SLOT only allowed in real device emulation mode (See DEVICE)
warning: PAGE only allowed in real device emulation mode (See DEVICE)
