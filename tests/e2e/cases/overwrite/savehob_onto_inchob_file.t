# A Hobeta file that INCHOB reads is not rewritten by SAVEHOB.
args: --nologo --tarvex-mode main.asm
exit: 4
=== file main.asm
 device zxspectrum48
 org 8000h
 inchob "code.$C"
 savehob "code.$C", "code.C", 8000h, 1
=== file code.$C hex
636F64652020202043 0080 0100 00 01 0000 AB
=== out code.$C
636F64652020202043 0080 0100 00 01 0000 AB
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
=== stderr
main.asm(4):: error: Output file is also a source file: code.$C
