# 1025 blocks assembled one inside the other pass the nesting limit of
# conditionals, which stops the program instead of exhausting the stack. The
# same depth of skipped blocks needs no nesting and is assembled.
args: --nologo main.asm
exit: 2
=== file main.asm
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 if 0
 nop
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 endif
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
 if 1
=== stderr
main.asm(3076):: error: Over 1024 conditional blocks nested
