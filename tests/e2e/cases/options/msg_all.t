# --msg=all is the output without the option: the logo, the pass lines, the
# DISPLAY text, the summary, and every warning and error (here the one of
# --sld too, before pass 1 and without a place).
args: --tarvex-mode --raw=out.bin main.asm --sld --msg=all
exit: 2
=== file main.asm
 nop
 display "shown"
 undefine nosuch
 frob
=== stdout
Zelmar Z80 Cross-Assembler v1.8 alpha 5 (build 2018-02-28)
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
> shown
Pass 3 complete (1 errors).
Pass 4 complete.
Errors: 2, warnings: 4, compiled: 5 lines, work time: <TIME> seconds.
=== stderr
warning: Source-level debug file not written: --sld
main.asm(3):: warning: [UNDEFINE] Identifier not found: nosuch
main.asm(3):: warning: [UNDEFINE] Identifier not found: nosuch
main.asm(4):: error: Unrecognized instruction: frob
warning: [UNDEFINE] Identifier not found: nosuch
error: Unrecognized instruction: frob
=== out out.bin
00
