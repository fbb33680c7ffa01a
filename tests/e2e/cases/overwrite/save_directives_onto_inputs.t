# SAVEBIN over an included file is refused before anything is written.
args: --nologo --tarvex-mode main.asm
exit: 4
=== file main.asm
 device zxspectrum48
 include "code.asm"
 savebin "code.asm", 8000h, 1
=== file code.asm
 org 8000h
 nop
=== out code.asm text
 org 8000h
 nop
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
=== stderr
main.asm(3):: error: Output file is also a source file: code.asm
