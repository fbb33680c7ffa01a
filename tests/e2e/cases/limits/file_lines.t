# The lines of a source file count towards the bound of a pass as replayed
# lines do, also the plain ones that the reader takes in one piece: here
# 2097152 line ends, so that the empty line after the last one is the
# 2097153rd statement of the pass.
args: --nologo main.asm
exit: 2
=== file main.asm hex
0A*2097152
=== stderr
main.asm(2097152):: error: Over 2097152 lines of source, macros and repeat blocks in one pass
