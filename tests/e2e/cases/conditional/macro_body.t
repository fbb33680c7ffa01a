# A conditional inside a macro body reads its block from the body: when the
# body's lines run out before ENDIF, the block is reported as not closed
# (with "!" when the first branch ran out, without it when the branch after
# ELSE did), at the line of the macro call. An ENDIF after the call closes
# nothing.
exit: 2
=== file main.asm
 output "out.bin"
 macro m1
 db 1
 if 1
 db 2
 endm
 macro m2
 if 0
 db 3
 else
 db 4
 endm
 macro m3
 ifdef nothing
 db 5
 endm
 m1
 db 6
 m2
 db 7
 m3
 db 8
 endif
=== out out.bin
01 02 06 04 07 08
=== stdout
@passes 0 4 8
Errors: 12, warnings: 0, compiled: 30 lines, work time: <TIME> seconds.
=== stderr
main.asm(17):: error: [IF] No endif!
main.asm(19):: error: [IF] No endif
main.asm(21):: error: [IFDEF] No endif!
main.asm(23):: error: ENDIF without IF/IFN/IFUSED/IFNUSED/IFDEF/IFNDEF
main.asm(17):: error: [IF] No endif!
main.asm(19):: error: [IF] No endif
main.asm(21):: error: [IFDEF] No endif!
main.asm(23):: error: ENDIF without IF/IFN/IFUSED/IFNUSED/IFDEF/IFNDEF
error: [IF] No endif!
error: [IF] No endif
error: [IFDEF] No endif!
error: ENDIF without IF/IFN/IFUSED/IFNUSED/IFDEF/IFNDEF
