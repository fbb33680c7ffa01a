# Without an operand the address given to END at the end of the source is
# used (it survives from pass 2), cut to 16 bits; an explicit one is refused.
# END stops the pass, so the empty line after it is not counted.
exit: 2
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum128
 savesna "end.sna"
 savesna "explicit.sna",1234h
 end 18000h & 0FFFFh | 8000h
=== stdout
@passes 0 0 2
Errors: 4, warnings: 0, compiled: 4 lines, work time: <TIME> seconds.
=== stderr
main.asm(3):: error: [SAVESNA] Syntax error. No parameters: savesna "explicit.sna",1234h
main.asm(3):: error: Unexpected: 1234h
error: [SAVESNA] Syntax error. No parameters: savesna "explicit.sna",1234h
error: Unexpected: 1234h
=== out end.sna at 0xC01B
00 80 17 00
=== nofile explicit.sna
