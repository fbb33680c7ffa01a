# With a device every byte is tested against the end of memory one by one,
# so a pass that refills the memory again and again stops once it has
# emitted 16777216 bytes.
args: --nologo --tarvex-mode main.asm
exit: 2
=== file main.asm
 device zxspectrum48
 macro fill
 org 0
 ds 65535
 endm
 .1000 fill
=== stderr
main.asm(6):: error: Over 16777216 bytes emitted in one pass
