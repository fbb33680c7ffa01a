# With --syntax=a on the command line, "OPT reset" switches the letter off for
# the rest of the pass, and "OPT pop" brings back what "OPT push" saved.
args: --nologo --tarvex-mode --syntax=a --raw=out.bin main.asm
=== file main.asm noeol
 opt push reset
 sub a,b
 opt pop
 sub a,b
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 4 lines, work time: <TIME> seconds.
=== out out.bin
97 90   ; plain: sub a, sub b
90      ; a again: sub b
