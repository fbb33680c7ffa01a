# --msg=war leaves out the logo, the pass lines and the summary; DISPLAY
# texts, warnings and errors stay. The exit status is unchanged.
args: --tarvex-mode --raw=out.bin --msg=war main.asm --sld
exit: 2
=== file main.asm
 nop
 display "shown"
 undefine nosuch
 frob
=== stdout
> shown
=== stderr
warning: Source-level debug file not written: --sld
main.asm(3):: warning: [UNDEFINE] Identifier not found: nosuch
main.asm(3):: warning: [UNDEFINE] Identifier not found: nosuch
main.asm(4):: error: Unrecognized instruction: frob
warning: [UNDEFINE] Identifier not found: nosuch
error: Unrecognized instruction: frob
=== out out.bin
00
