# A DEVICE written in lower case builds a new instance each time it runs;
# the memory of all instances together is bounded, so a repeated selection
# stops once it has taken 268435456 bytes (256 instances of 1 MB) instead of
# taking all the machine's memory.
args: --nologo --tarvex-mode main.asm
exit: 2
=== file main.asm
 .1000 device zxspectrum1024
=== stderr
main.asm(1):: error: Over 268435456 bytes of device memory in one run
