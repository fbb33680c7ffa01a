# With --dirbol a directive may stand in the first column, also when a colon
# follows it; other first-column words stay labels, and ".end" there is a
# local label, not END.
args: --nologo --dirbol --sym=syms.txt main.asm
=== file main.asm
MODULE m
start equ 1
.end equ 2
ENDMODULE:
after equ 3
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 7 lines, work time: <TIME> seconds.
=== out syms.txt text
m.start: equ 0x00000001
m.start.end: equ 0x00000002
after: equ 0x00000003
