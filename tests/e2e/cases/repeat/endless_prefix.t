# A ".N" prefix with a count of billions stops under the same bound as a
# repeat block.
args: --nologo main.asm
exit: 2
=== file main.asm
 .2000000000 nop
=== stderr
main.asm(1):: error: Over 2097152 lines of source, macros and repeat blocks in one pass
