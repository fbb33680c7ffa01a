# --lst naming the source is refused before pass 1 reads a line, so the
# source keeps its text.
args: --nologo --lst=main.asm main.asm
exit: 4
=== file main.asm
 nop
=== out main.asm text
 nop
=== stderr
error: Output file is also a source file: main.asm
