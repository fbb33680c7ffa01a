# SUB HL with a second operand that is no register pair stops the program at
# once, under every CPU variant; the bad text is the register code in hex.
args: --nologo --raw=out.bin main.asm
exit: 1
=== file main.asm
 nop
 sub hl,ix
 nop
=== nofile out.bin
=== stdout
=== stderr
main.asm(2):: error: Illegal Z80 Register!: dd
