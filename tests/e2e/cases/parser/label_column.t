# A word in the first column is a label, with or without a colon; a
# statement needs a blank in front. "nop" alone in the first column is a
# label and assembles nothing, and a directive or instruction word follows
# the label.
args: --nologo --sym=syms.txt main.asm
=== file main.asm
 output out.bin
label nop
 nop
nop
colon: inc a
tight:nop
spaced : nop
	ld a,1
last:
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 10 lines, work time: <TIME> seconds.
=== out out.bin
00      ; label nop
00      ;  nop
3C      ; colon: inc a
00      ; tight:nop
00      ; spaced : nop
3E 01   ; tab, ld a,1
=== out syms.txt text
label: equ 0x00000000
nop: equ 0x00000002
colon: equ 0x00000002
tight: equ 0x00000003
spaced: equ 0x00000004
last: equ 0x00000007
