# Two command-line files that lead to one file are refused before pass 1,
# also when the names differ and the file does not exist yet.
args: --nologo --lst=out.txt --sym=./out.txt main.asm
exit: 4
=== file main.asm
 nop
=== stderr
error: Output file is also another output file: ./out.txt
=== nofile out.txt
