# With --dirbol a directive may stand in the first column, also when a colon
# follows it; other first-column words stay labels, and ".end" there is a
# local label, not END.
args: --nologo --dirbol --sym=syms.txt main.asm
=== file main.asm
OUTPUT out.bin
MODULE m
start nop
.end nop
ENDMODULE:nop
after nop
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 8 lines, work time: <TIME> seconds.
=== out out.bin
00 00 00 00
=== out syms.txt text
m.start: equ 0x00000000
m.start.end: equ 0x00000001
after: equ 0x00000003
