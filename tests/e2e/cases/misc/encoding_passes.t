# The encoding goes back to the command-line setting after pass 1 only:
# passes 1 and 2 start without conversion, pass 3 starts with the conversion
# that the ENCODING at the end of pass 2 left. The first line then reads the
# byte E0 as A0 in pass 3 only, so the label moves from pass 2 to pass 3.
args: --nologo --tarvex-mode --raw=out.bin main.asm
=== file main.asm
 IF ('à' & 0FFh) = 0A0h
 nop
 ENDIF
lbl
 db lbl
 ENCODING dos
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
Pass 3 complete (0 errors).
Pass 4 complete.
Errors: 0, warnings: 1, compiled: 8 lines, work time: <TIME> seconds.
=== stderr
main.asm(4):: warning: Label has different value in pass 3: previous value 0 not equal 1
=== out out.bin hex
00 01
