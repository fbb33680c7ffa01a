# A fill is counted before its first byte is written: the output file
# receives nothing of it, instead of two gigabytes.
exit: 2
=== file main.asm
 output "out.bin"
 nop
 ds 2000000000
=== out out.bin
00
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
=== stderr
main.asm(3):: error: Over 16777216 bytes emitted in one pass
