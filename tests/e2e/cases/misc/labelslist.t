# LABELSLIST names the emulator label file once a device is selected; an
# empty name is reported from pass 3 on.
args: --nologo --tarvex-mode main.asm
exit: 2
=== file main.asm
 DEVICE ZXSPECTRUM48
 LABELSLIST ""
 LABELSLIST "user.l"
 org 8000h
start nop
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
Pass 3 complete (1 errors).
Pass 4 complete.
Errors: 1, warnings: 0, compiled: 6 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: [LABELSLIST] Syntax error. No parameters: LABELSLIST ""
=== out user.l text
02:0000 start
