# A ".N" prefix with a count of billions stops under the same budget as a
# repeat block.
args: --nologo main.asm
exit: 2
=== file main.asm
 .2000000000 nop
=== stderr
main.asm(1):: error: Over 16777216 lines of macros and repeat blocks in one pass
