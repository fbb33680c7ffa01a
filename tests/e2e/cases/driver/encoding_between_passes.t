# The code-page setting: passes 1 and 2 start with the setting of the command
# line, passes 3 and 4 with the one the pass before left. The source ends
# with ENCODING dos, so x is FFFFFFE0 in pass 2 (not converted) and FFFFFFA0
# in pass 3 (E0 becomes A0 from the first line on), which draws the warning.
args: --nologo --tarvex-mode --raw=out.bin main.asm
=== file main.asm
x equ "à"
 db x, "à"
 ENCODING dos
=== stdout
@passes 0 0 0
Errors: 0, warnings: 1, compiled: 4 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: warning: Label has different value in pass 3: previous value 4294967264 not equal 4294967200
=== out out.bin hex
A0 A0
