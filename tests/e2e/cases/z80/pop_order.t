# Without --reversepop the registers of a POP list are popped in the written
# order.
args: --nologo --raw=out.bin main.asm
=== file main.asm
 pop af,bc,ix
=== out out.bin
F1 C1 DD E1     ; pop af / pop bc / pop ix
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 2 lines, work time: <TIME> seconds.
