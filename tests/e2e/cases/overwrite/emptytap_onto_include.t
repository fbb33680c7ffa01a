# EMPTYTAP naming an included file does not empty it: the tape writers
# check their file before they create or truncate it, as the other save
# directives do.
args: --nologo --tarvex-mode main.asm
exit: 4
=== file main.asm
 device zxspectrum48
 include "parts.asm"
 emptytap "parts.asm"
=== file parts.asm
 org 8000h
 nop
=== out parts.asm text
 org 8000h
 nop
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
=== stderr
main.asm(3):: error: Output file is also a source file: parts.asm
