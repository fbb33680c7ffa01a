# Every pass starts with the letters of the command line, whatever OPT did in
# the pass before: the first line is AND A and AND 224 in every pass, so the
# label after it keeps its address (no "Label has different value").
args: --nologo --tarvex-mode --raw=out.bin main.asm
=== file main.asm noeol
 and a,224
here
 dw here
 opt --syntax=a
 and a,224
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 5 lines, work time: <TIME> seconds.
=== out out.bin
A7 E6 E0   ; and a, and 224
03 00      ; dw here
E6 E0      ; and 224
