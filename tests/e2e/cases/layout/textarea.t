# A displacement block gives '$' its own address while the bytes go on at
# the real one; every closing word returns to the real address reached.
# DISP and PHASE and their closers exist in the extended dialect.
args: --nologo --tarvex-mode main.asm
exit: 2
=== file main.asm
 output "out.bin"
 org 0x8000
 textarea 0x4000
 dw $
 endt
 dw $
 disp 0x100
 dw $
 ent
 phase 0x200
 dw $
 unphase
 .PHASE 0x300
 dw $
 DEPHASE
 dw $
 ent
 dw $
 textarea
=== out out.bin
00 40   ; textarea 0x4000
02 80   ; endt: 0x8002
00 01   ; disp 0x100
00 02   ; phase 0x200
00 03   ; .PHASE 0x300
0A 80   ; after DEPHASE
0C 80   ; ent without a block leaves the address alone
=== stdout
@passes 0 1 3
Errors: 5, warnings: 0, compiled: 20 lines, work time: <TIME> seconds.
=== stderr
main.asm(17):: error: ENDT should be after TEXTAREA
main.asm(17):: error: ENDT should be after TEXTAREA
main.asm(19):: error: [TEXTAREA] Syntax error
error: ENDT should be after TEXTAREA
error: [TEXTAREA] Syntax error
