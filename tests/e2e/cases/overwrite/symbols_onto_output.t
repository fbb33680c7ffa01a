# The symbol file, written after the passes, does not replace a file that
# OUTPUT wrote: the output keeps its byte.
args: --nologo --sym=code.sym main.asm
exit: 4
=== file main.asm
 output "code.sym"
start nop
=== out code.sym
00
=== stdout
@passes 0 0 0
=== stderr
error: Output file is also another output file: code.sym
