# SLDOPT lines, the options of a debugger's side file that is not written,
# are read and change nothing; a label in the label column may still be
# called sldopt.
args: --nologo --raw=out.bin main.asm
=== file main.asm
 org 0x8000
 SLDOPT COMMENT WPMEM, LOGPOINT, ASSERTION
 sldopt
 .sldopt comment x
sldopt nop
 dw sldopt
=== out out.bin hex
00 00 80
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 7 lines, work time: <TIME> seconds.
