# How COND blocks end in the alternative dialect: after an assembled branch
# the text behind ENDC is not read, after a skipped one it is (and reported);
# ENDC also closes an assembled IF branch; a forward reference (a warning)
# takes the false branch in pass 1 only; a COND inside a skipped branch
# opens a nested block, so its ENDC does not end the skip. A second ELSE
# ends a COND block with its own message, and the ENDC after it is
# unmatched.
args: --nologo --kelvo-mode main.asm
exit: 2
=== file main.asm
 output "out.bin"
 cond 1
 db 1
 endc junk1
 cond 0
 db 2
 endc junk2
 if 1
 db 3
 endc
 cond y
 db 4
 endc
y equ 1
 cond 0
 cond 1
 db 5
 endc
 db 6
 else
 db 7
 endc
 cond 0
 else
 db 8
 else
 endc
=== out out.bin
01 03 04 07 08
=== stdout
@passes 0 2 5
Errors: 8, warnings: 1, compiled: 33 lines, work time: <TIME> seconds.
=== stderr
main.asm(11):: warning: [COND] Forward reference
main.asm(26):: error: [COND] No endc
main.asm(27):: error: Endc without cond
main.asm(7):: error: Unexpected: junk2
main.asm(26):: error: [COND] No endc
main.asm(27):: error: Endc without cond
error: Unexpected: junk2
error: [COND] No endc
error: Endc without cond
