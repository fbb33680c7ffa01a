# A snapshot saved by a script is compared with the files read, as one saved
# by SAVESNA is: naming an included file stops the run, reported at the
# block's ENDLUA line, and the include keeps its text.
programs: zelmar
args: --nologo --tarvex-mode main.asm
exit: 4
=== file main.asm
 device zxspectrum128
 include "parts.asm"
 lua pass3
  zx.save_snapshot_sna128("parts.asm", 0x8000)
 endlua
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
main.asm(5):: error: Output file is also a source file: parts.asm
