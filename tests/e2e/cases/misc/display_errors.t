# A bad format, an unterminated string or a bad expression prints nothing; a
# missing item ends the list, and what was collected is still printed.
args: --nologo --tarvex-mode main.asm
exit: 2
=== file main.asm
 DISPLAY /X,1
 DISPLAY 1,
 DISPLAY "abc
 DISPLAY
 DISPLAY /D 5
 DISPLAY 1+
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
> 0x0001
> 
Pass 3 complete (6 errors).
Pass 4 complete.
Errors: 12, warnings: 0, compiled: 7 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: error: [DISPLAY] Syntax error: DISPLAY /X,1
main.asm(2):: error: [DISPLAY] Expression expected
main.asm(3):: error: [DISPLAY] Syntax error: DISPLAY "abc
main.asm(4):: error: [DISPLAY] Expression expected
main.asm(5):: error: [DISPLAY] Syntax error: DISPLAY /D 5
main.asm(6):: error: [DISPLAY] Syntax error: DISPLAY 1+
error: [DISPLAY] Syntax error: DISPLAY /X,1
error: [DISPLAY] Expression expected
error: [DISPLAY] Syntax error: DISPLAY "abc
error: [DISPLAY] Expression expected
error: [DISPLAY] Syntax error: DISPLAY /D 5
error: [DISPLAY] Syntax error: DISPLAY 1+
