# A second ELSE ends the skipped branch early; closers without an open
# conditional are reported; a conditional whose operand cannot be read
# reads no block, so the lines after it are assembled as usual.
exit: 2
=== file main.asm
 output "out.bin"
 if 1
 db 1
 else
 db 2
 else
 db 3
 endif
 else
 if
 db 4
 endif
 ifdef 1x
 endif
 ifndef
 db 5
 endif
=== out out.bin
01 03 04 05
=== stdout
@passes 1 6 13
Errors: 20, warnings: 0, compiled: 20 lines, work time: <TIME> seconds.
=== stderr
main.asm(13):: error: [IFDEF] Illegal identifier
main.asm(6):: error: [IF] No endif
main.asm(8):: error: ENDIF without IF/IFN/IFUSED/IFNUSED/IFDEF/IFNDEF
main.asm(9):: error: ELSE without IF/IFN/IFUSED/IFNUSED/IFDEF/IFNDEF
main.asm(12):: error: ENDIF without IF/IFN/IFUSED/IFNUSED/IFDEF/IFNDEF
main.asm(14):: error: ENDIF without IF/IFN/IFUSED/IFNUSED/IFDEF/IFNDEF
main.asm(6):: error: [IF] No endif
main.asm(8):: error: ENDIF without IF/IFN/IFUSED/IFNUSED/IFDEF/IFNDEF
main.asm(9):: error: ELSE without IF/IFN/IFUSED/IFNUSED/IFDEF/IFNDEF
main.asm(10):: error: [IF] Syntax error
main.asm(12):: error: ENDIF without IF/IFN/IFUSED/IFNUSED/IFDEF/IFNDEF
main.asm(13):: error: Unexpected: 1x
main.asm(14):: error: ENDIF without IF/IFN/IFUSED/IFNUSED/IFDEF/IFNDEF
error: [IF] No endif
error: ENDIF without IF/IFN/IFUSED/IFNUSED/IFDEF/IFNDEF
error: ELSE without IF/IFN/IFUSED/IFNUSED/IFDEF/IFNDEF
error: [IF] Syntax error
error: ENDIF without IF/IFN/IFUSED/IFNUSED/IFDEF/IFNDEF
error: Unexpected: 1x
error: ENDIF without IF/IFN/IFUSED/IFNUSED/IFDEF/IFNDEF
