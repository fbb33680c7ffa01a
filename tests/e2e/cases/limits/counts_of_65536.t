# Repeat counts of 65536 with ordinary bodies stay well inside the bounds.
# The summary counts the lines of pass 4: 11 lines of the file, two for each
# of the three recorded lines of the first block in each of its 65536 runs,
# one for each run of the prefix, and 256 runs of the outer block that count
# two for each of its five recorded lines and replay the inner block of three
# lines 256 times: 11 + 393216 + 65536 + 395776.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 output "out.bin"
 dup 65536
 nop
 edup
 .65536 db 1
 dup 256
 dup 256
 db 2
 edup
 edup
=== size out.bin 196608
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 854539 lines, work time: <TIME> seconds.
