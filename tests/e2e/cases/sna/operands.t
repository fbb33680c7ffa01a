# A missing address without END, a second comma and a negative or unreadable
# address are refused and write nothing; the rest of a refused line is left
# over for the line parser.
exit: 2
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum48
 savesna "none.sna"
 savesna "twice.sna",,1
 savesna "neg.sna",-1
 savesna "bad.sna",(
=== stdout
@passes 0 0 5
Errors: 10, warnings: 0, compiled: 6 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: [SAVESNA] Syntax error. No parameters: savesna "none.sna"
main.asm(3):: error: [SAVESNA] Syntax error. No parameters: savesna "twice.sna",,1
main.asm(3):: error: Unexpected: 1
main.asm(4):: error: [SAVESNA] Negative values are not allowed: savesna "neg.sna",-1
main.asm(5):: error: [SAVESNA] Syntax error: savesna "bad.sna",(
error: [SAVESNA] Syntax error. No parameters: savesna "none.sna"
error: [SAVESNA] Syntax error. No parameters: savesna "twice.sna",,1
error: Unexpected: 1
error: [SAVESNA] Negative values are not allowed: savesna "neg.sna",-1
error: [SAVESNA] Syntax error: savesna "bad.sna",(
=== nofile none.sna twice.sna neg.sna bad.sna
