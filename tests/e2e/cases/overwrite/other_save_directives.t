# SAVESNA checks its file too: the snapshot would overwrite the included
# file, and the run stops before anything is written to it. (SAVETAP,
# EMPTYTRD, SAVEHOB and the tape block directives have cases of their own.)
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
