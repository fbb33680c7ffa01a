# Definition errors are reported in pass 1. A second MACRO m, and a MACRO
# without a name, leave their body lines to be assembled as ordinary lines,
# so their ENDM has nothing to end. A bad parameter stops the parameter list.
args: --nologo --raw=out.bin main.asm
exit: 2
=== file main.asm
 MACRO m
 nop
 ENDM
 MACRO m
 nop
 ENDM
 MACRO
 ENDM
 MACRO q a, 1b
 db 7
 ENDM
 MACRO r a b
 ENDM
 m
 q 5
 r 1
=== stdout
Pass 1 complete (4 errors).
Pass 2 complete (6 errors).
Pass 3 complete (8 errors).
Pass 4 complete.
Errors: 10, warnings: 0, compiled: 19 lines, work time: <TIME> seconds.
=== stderr
main.asm(4):: error: Duplicate macroname: m
main.asm(7):: error: [MACRO] Illegal macroname
main.asm(9):: error: Illegal macro argument: 1b
main.asm(12):: error: Unexpected: b
main.asm(6):: error: [ENDM] End macro without macro
main.asm(8):: error: [ENDM] End macro without macro
main.asm(6):: error: [ENDM] End macro without macro
main.asm(8):: error: [ENDM] End macro without macro
error: [ENDM] End macro without macro
error: [ENDM] End macro without macro
=== out out.bin hex
00   ; body of the duplicate, assembled in place
00   ; m
07   ; q 5
