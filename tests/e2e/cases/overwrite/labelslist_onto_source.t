# LABELSLIST names its file in pass 1 and writes it after the passes; a
# source file named there is refused then.
args: --nologo --tarvex-mode main.asm
exit: 4
=== file main.asm
 device zxspectrum48
 labelslist "main.asm"
start nop
=== out main.asm text
 device zxspectrum48
 labelslist "main.asm"
start nop
=== stdout
@passes 0 0 0
=== stderr
error: Output file is also a source file: main.asm
