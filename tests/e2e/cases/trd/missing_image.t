# SAVETRD into an image that does not exist stops the run.
exit: -4
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum48
 savetrd "none.trd","a.C",8000h,1
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
=== stderr
main.asm(2):: error: Error opening file: none.trd
=== nofile none.trd
