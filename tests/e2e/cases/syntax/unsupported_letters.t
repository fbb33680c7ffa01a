# Letters other than a draw one warning each (also when given twice), before
# pass 1, and change nothing; the a among them still works (AND A,224 is
# AND 224).
args: --nologo --syntax=bazb --raw=out.bin main.asm
=== file main.asm noeol
 and a,224
=== stdout
@passes 0 0 0
Errors: 0, warnings: 2, compiled: 1 lines, work time: <TIME> seconds.
=== stderr
warning: Syntax option 'b' is not supported
warning: Syntax option 'z' is not supported
=== out out.bin
E6 E0
