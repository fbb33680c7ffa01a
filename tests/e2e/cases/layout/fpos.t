# FPOS moves the write position of the output file: from its start, or from
# the current position when the offset begins with a sign. Positions past
# the end leave a gap of zero bytes. The raw file takes the bytes in order.
# The error of the last line is not repeated in pass 4: it is on the same
# line as the last error of pass 3.
args: --nologo --raw=raw.bin main.asm
exit: 2
=== file main.asm
 output "out.bin"
 db 1,2,3,4,5,6
 fpos 2
 db 0xAA
 fpos +2
 db 0xBB
 fpos -5
 db 0xCC
 FPOS 10
 db 0xDD
 fpos
=== out out.bin
01 CC AA 04 05 BB 00 00 00 00 DD
=== out raw.bin
01 02 03 04 05 06 AA BB CC DD
=== stdout
@passes 0 0 1
Errors: 1, warnings: 0, compiled: 12 lines, work time: <TIME> seconds.
=== stderr
main.asm(11):: error: [FORG] Syntax error
