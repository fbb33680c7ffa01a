# IFUSED and IFNUSED without a name before any label has been defined.
args: --nologo --tarvex-mode main.asm
exit: 2
=== file main.asm
 ifused
 db 1
 endif
 ifnused
 endif
=== stdout
@passes 0 2 6
Errors: 10, warnings: 0, compiled: 6 lines, work time: <TIME> seconds.
=== stderr
main.asm(3):: error: ENDIF without IF/IFN/IFUSED/IFNUSED/IFDEF/IFNDEF
main.asm(5):: error: ENDIF without IF/IFN/IFUSED/IFNUSED/IFDEF/IFNDEF
main.asm(1):: error: [IFUSED] Syntax error
main.asm(3):: error: ENDIF without IF/IFN/IFUSED/IFNUSED/IFDEF/IFNDEF
main.asm(4):: error: [IFUSED] Syntax error
main.asm(5):: error: ENDIF without IF/IFN/IFUSED/IFNUSED/IFDEF/IFNDEF
error: [IFUSED] Syntax error
error: ENDIF without IF/IFN/IFUSED/IFNUSED/IFDEF/IFNDEF
error: [IFUSED] Syntax error
error: ENDIF without IF/IFN/IFUSED/IFNUSED/IFDEF/IFNDEF
