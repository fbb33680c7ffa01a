# --msg=err also leaves out the warnings, that of --sld included; DISPLAY
# texts and errors stay.
args: --tarvex-mode --raw=out.bin --msg=err main.asm --sld
exit: 2
=== file main.asm
 nop
 display "shown"
 undefine nosuch
 frob
=== stdout
> shown
=== stderr
main.asm(4):: error: Unrecognized instruction: frob
error: Unrecognized instruction: frob
=== out out.bin
00
