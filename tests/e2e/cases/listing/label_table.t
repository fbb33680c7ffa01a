# With --lstlab the label table follows the listing: defined labels only,
# "X" marking those never referenced. Messages go into the listing too.
args: --nologo --lst=out.lst --lstlab main.asm
exit: 2
=== file main.asm
 org 8000h
start nop
loop jr loop
one equ 1
 dw never
=== stdout
@passes 0 0 1
Errors: 1, warnings: 0, compiled: 6 lines, work time: <TIME> seconds.
=== stderr
main.asm(5):: error: Label not found: never
=== out out.lst text
1   0000              org 8000h
2   8000 00          start nop
3   8001 18 FE       loop jr loop
4   8003             one equ 1
main.asm(5):: error: Label not found: never
5   8003 00 00        dw never
6   8005             

Value    Label
------ - -----------------------------------------------------------
0x8000 X start
0x8001	 loop
0x0001 X one
