# A tape that cannot be created stops the run.
exit: -4
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum48
 savetap "nodir/a.tap",8000h
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
=== stderr
main.asm(2):: error: Error opening file for writing: nodir/a.tap
