# A snapshot saved by a script outside the allowed folders stops the run
# when it would be created, and nothing is written: the name is relative to
# the working directory, which lies outside the folder of the source (src).
programs: zelmar
args: --nologo --safe --tarvex-mode src/main.asm
exit: 4
=== file src/main.asm
 device zxspectrum128
 lua
  zx.save_snapshot_sna128("out.sna", 0x8000)
 endlua
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
=== stderr
src/main.asm(4):: error: File outside the source and include folders (--safe): out.sna
=== nofile out.sna
