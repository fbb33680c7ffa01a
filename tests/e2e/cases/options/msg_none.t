# --msg=none prints nothing but fatal errors: no DISPLAY text, no warning, no
# error that lets the run go on. The errors still count: exit status 2. The
# listing keeps every report, whatever the level.
args: --tarvex-mode --raw=out.bin --lst=out.lst --msg=none main.asm --sld
exit: 2
=== file main.asm noeol
 nop
 display "shown"
 undefine nosuch
 frob
=== out out.bin
00
=== out out.lst text
main.asm(3):: warning: [UNDEFINE] Identifier not found: nosuch
1   0000 00           nop
2   0001              display "shown"
main.asm(3):: warning: [UNDEFINE] Identifier not found: nosuch
3   0001              undefine nosuch
main.asm(4):: error: Unrecognized instruction: frob
4   0001              frob
warning: [UNDEFINE] Identifier not found: nosuch
error: Unrecognized instruction: frob
