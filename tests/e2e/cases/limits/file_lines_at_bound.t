# A source file of exactly 2097152 statements (2097151 line ends and the
# empty line after the last) stays within the bound of a pass.
args: --nologo main.asm
=== file main.asm hex
0A*2097151
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 2097152 lines, work time: <TIME> seconds.
