# At most 64 sets are saved: the 65th "OPT push" of a pass is an error (shown
# from pass 2 on) and saves nothing; the 64 pushes before it still pop, and
# a further pop has nothing left. Here all operands stand on one line each.
args: --nologo --tarvex-mode --raw=out.bin main.asm
exit: 2
=== file main.asm noeol
 opt push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push push
 opt --syntax=a
 opt pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop pop
 opt pop
 and a,224
=== stdout
@passes 0 2 4
Errors: 6, warnings: 0, compiled: 5 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: error: [OPT] Over 64 nested pushes
main.asm(4):: error: [OPT] pop without push
main.asm(1):: error: [OPT] Over 64 nested pushes
main.asm(4):: error: [OPT] pop without push
error: [OPT] Over 64 nested pushes
error: [OPT] pop without push
=== out out.bin
A7 E6 E0   ; the 64 pops brought the plain syntax back
