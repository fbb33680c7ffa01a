# SAVESNA, SAVETAP, EMPTYTRD and SAVEHOB check their files too: here each
# would overwrite the included file, and the first one stops the run.
args: --nologo --tarvex-mode main.asm
exit: 4
=== file main.asm
 device zxspectrum128
 include "parts.asm"
 savesna "parts.asm", 8000h
=== file parts.asm
 org 8000h
 jr $
=== out parts.asm text
 org 8000h
 jr $
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
=== stderr
main.asm(3):: error: Output file is also a source file: parts.asm
