# A word in the first column is a label, with or without a colon after it;
# a statement needs a blank or a tab in front. A first-column word that
# names an instruction is a label as well, and a statement follows the
# label on its line.
exit: 2
args: --nologo --sym=syms.txt main.asm
=== file main.asm
label
 notalabel
	tabbed
nop
colon: equ 2
tight:equ 3
eq=5
last: MODULE m
inner
 ENDMODULE
=== stdout
@passes 0 0 2
Errors: 4, warnings: 0, compiled: 11 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: Unrecognized instruction: notalabel
main.asm(3):: error: Unrecognized instruction: tabbed
error: Unrecognized instruction: notalabel
error: Unrecognized instruction: tabbed
=== out syms.txt text
label: equ 0x00000000
nop: equ 0x00000000
colon: equ 0x00000002
tight: equ 0x00000003
eq: equ 0x00000005
last: equ 0x00000000
m.inner: equ 0x00000000
