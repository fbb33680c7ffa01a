# With a device the last address of memory takes a byte; the next one stops
# the program.
args: --nologo --tarvex-mode main.asm
exit: 2
=== file main.asm
 device ZXSPECTRUM48
 org 0xFFFF
 db 1
 db 2
=== stderr
main.asm(4):: error: RAM limit exceeded 65536
