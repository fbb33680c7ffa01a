# In the alternative dialect COND opens a block that ENDC (or ENDIF) closes.
args: --nologo --kelvo-mode main.asm
exit: 2
=== file main.asm
 output "out.bin"
 cond 0
 db 1
 endc
 cond 1
 db 2
 else
 db 3
 endc
 COND 1
 db 4
 endif
 if 0
 db 5
 ENDC
 endc
 cond
 cond 1
 end
=== out out.bin
02 04
=== stdout
@passes 0 2 5
Errors: 8, warnings: 0, compiled: 22 lines, work time: <TIME> seconds.
=== stderr
main.asm(16):: error: Endc without cond
main.asm(19):: error: [COND] No endc
main.asm(16):: error: Endc without cond
main.asm(17):: error: [COND] Syntax error
main.asm(19):: error: [COND] No endc
error: Endc without cond
error: [COND] Syntax error
error: [COND] No endc
