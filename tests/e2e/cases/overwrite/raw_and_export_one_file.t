# The raw file and the export file are compared as well (the names are taken
# in the order --lst, --sym, --exp, --raw, and the later one is named); the
# file exists here and keeps its bytes.
args: --nologo --raw=out.bin --exp=sub/../out.bin main.asm
exit: 4
=== file main.asm
 nop
=== file sub/keep.txt
=== file out.bin hex
55
=== out out.bin
55
=== stderr
error: Output file is also another output file: out.bin
