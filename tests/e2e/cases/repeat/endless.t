# A repetition of billions of lines stops with a message once a pass has
# read and replayed 2097152 lines, instead of running for hours.
args: --nologo --tarvex-mode main.asm
exit: 2
=== file main.asm
 dup 2000000000
 nop
 edup
=== stderr
main.asm(3):: error: Over 2097152 lines of source, macros and repeat blocks in one pass
