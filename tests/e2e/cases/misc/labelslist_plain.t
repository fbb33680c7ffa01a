# Without a device LABELSLIST is refused and no file is written.
args: --nologo --tarvex-mode main.asm
exit: 2
=== file main.asm
 LABELSLIST "user.l"
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (1 errors).
Pass 3 complete (2 errors).
Pass 4 complete.
Errors: 3, warnings: 0, compiled: 2 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: error: LABELSLIST only allowed in real device emulation mode (See DEVICE)
main.asm(1):: error: LABELSLIST only allowed in real device emulation mode (See DEVICE)
error: LABELSLIST only allowed in real device emulation mode (See DEVICE)
=== nofile user.l
