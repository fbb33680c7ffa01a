# The saves of the device directives write inside the allowed folders only;
# the first one aimed outside stops the run.
args: --nologo --safe --tarvex-mode main.asm
exit: 4
=== file main.asm
 device zxspectrum48
 org 8000h
 ret
 savebin "mem.bin",8000h,1
 emptytrd "disk.trd"
 savesna "/tmp/../tmp/zelmar-safe.sna",8000h
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
=== stderr
main.asm(6):: error: File outside the source and include folders (--safe): /tmp/../tmp/zelmar-safe.sna
=== out mem.bin
C9
=== size disk.trd 655360
