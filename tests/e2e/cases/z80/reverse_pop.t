# With --reversepop a POP list is popped in the reverse of the written order,
# so that it undoes the PUSH list written the same way; each register's own
# bytes keep their order. PUSH is not affected.
args: --nologo --reversepop --raw=out.bin main.asm
=== file main.asm
 push af,bc,ix
 pop af,bc,ix
 pop hl
=== out out.bin
F5 C5 DD E5     ; push af / push bc / push ix
DD E1 C1 F1     ; pop ix / pop bc / pop af
E1              ; pop hl
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 4 lines, work time: <TIME> seconds.
