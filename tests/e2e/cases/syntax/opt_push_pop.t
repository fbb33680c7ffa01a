# OPT changes the syntax letters from within the source (extended dialect):
# "OPT push" saves them, "OPT pop" brings the saved ones back, nested, and
# "OPT reset" switches every letter off. Several operands on one line are
# read in turn. A setting holds for the rest of the pass, so also in the
# next source file.
args: --nologo --tarvex-mode --raw=out.bin main.asm second.asm
=== file main.asm noeol
 and a,224
 opt push --syntax=a
 and a,224
 OPT PUSH
 opt reset
 and a,224
 opt pop
 push af,,bc
 opt pop
 sub a,b
 opt --syntax=a
=== file second.asm noeol
 sub a,b
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 12 lines, work time: <TIME> seconds.
=== out out.bin
A7 E6 E0   ; plain: and a, and 224
E6 E0      ; a: and 224
A7 E6 E0   ; reset inside the inner push
F5 C5      ; the inner pop brings a back: push af, push bc
97 90      ; the outer pop brings the plain syntax back: sub a, sub b
90         ; second.asm, after OPT --syntax=a: sub b
