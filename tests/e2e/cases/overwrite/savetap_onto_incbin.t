# SAVETAP over a file that INCBIN reads is refused.
args: --nologo --tarvex-mode main.asm
exit: 4
=== file main.asm
 device zxspectrum48
 org 8000h
 incbin "tape.tap"
 savetap "tape.tap", 8000h
=== file tape.tap hex
C9
=== out tape.tap
C9
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
=== stderr
main.asm(4):: error: Output file is also a source file: tape.tap
