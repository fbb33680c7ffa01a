# A repetition of billions of lines stops with a message once a pass has
# replayed 16777216 lines, instead of running for hours.
args: --nologo --tarvex-mode main.asm
exit: 2
=== file main.asm
 dup 2000000000
 nop
 edup
=== stderr
main.asm(2):: error: Over 16777216 lines of macros and repeat blocks in one pass
