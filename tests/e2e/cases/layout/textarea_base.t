# In the base dialect only TEXTAREA and ENDT open and close a displacement
# block; DISP and ENT are no directives there.
exit: 2
=== file main.asm
 output "out.bin"
 org 0x8000
 TEXTAREA 0x4000
 dw $
 .endt
 dw $
 disp 0x100
 ent
=== out out.bin
00 40 02 80
=== stdout
@passes 0 0 2
Errors: 4, warnings: 0, compiled: 9 lines, work time: <TIME> seconds.
=== stderr
main.asm(7):: error: Unrecognized instruction: disp 0x100
main.asm(8):: error: Unrecognized instruction: ent
error: Unrecognized instruction: disp 0x100
error: Unrecognized instruction: ent
