# MODULE needs a name that starts with a letter or '_' (the rest of the line
# is then unexpected); ENDMODULE with no module open is reported from pass 2
# on and changes nothing.
exit: 2
args: --nologo --sym=syms.txt main.asm
=== file main.asm
 MODULE 1st
 ENDMODULE
 MODULE m
 ENDMOD
 ENDMOD
x equ 1
=== stdout
@passes 0 2 6
Errors: 10, warnings: 0, compiled: 7 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: ENDMODULE without MODULE
main.asm(5):: error: ENDMODULE without MODULE
main.asm(1):: error: [MODULE] Syntax error
main.asm(1):: error: Unexpected: 1st
main.asm(2):: error: ENDMODULE without MODULE
main.asm(5):: error: ENDMODULE without MODULE
error: [MODULE] Syntax error
error: Unexpected: 1st
error: ENDMODULE without MODULE
error: ENDMODULE without MODULE
=== out syms.txt text
x: equ 0x00000001
