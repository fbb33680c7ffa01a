# An output file longer than SIZE is reported when it is closed (here after
# the passes) and keeps all its bytes.
exit: 2
=== file main.asm
 size 2
 output "out.bin"
 db 1,2,3
=== out out.bin
01 02 03
=== stdout
@passes 0 0 0
Errors: 1, warnings: 0, compiled: 4 lines, work time: <TIME> seconds.
=== stderr
error: File exceeds 'size'
