# Without a device the directive reports once, in pass 3, and writes nothing;
# its operands are still read.
exit: 2
=== file main.asm
 savesna "plain.sna",8000h
=== stdout
@passes 0 0 1
Errors: 1, warnings: 0, compiled: 2 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: error: SAVESNA only allowed in real device emulation mode (See DEVICE)
=== nofile plain.sna
