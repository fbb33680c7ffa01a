# Text left after a statement is reported from pass 3 on with the rest of
# the line; so is a second statement that no colon separates, also when a
# block comment stands between the two.
exit: 2
=== file main.asm
 MODULE a xyz
 ENDMODULE b c
lbl: MODULE q /* comment */ ENDMODULE
 ENDMODULE
=== stdout
@passes 0 0 3
Errors: 6, warnings: 0, compiled: 5 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: error: Unexpected: xyz
main.asm(2):: error: Unexpected: b c
main.asm(3):: error: Unexpected: ENDMODULE
error: Unexpected: xyz
error: Unexpected: b c
error: Unexpected: ENDMODULE
