# Bytes emitted before the first OUTPUT go only to the raw file; each
# OUTPUT file receives the bytes emitted while it is the current one, and a
# second OUTPUT of the same name in truncate mode empties the file again.
args: --nologo --raw=raw.bin main.asm
=== file a.bin hex
01
=== file b.bin hex
02 02
=== file c.bin hex
03 03 03
=== file main.asm
 incbin "a.bin"
 output "one.bin"
 incbin "b.bin"
 output "two.bin"
 incbin "c.bin"
 output "two.bin"
 incbin "a.bin"
=== out one.bin
02 02
=== out two.bin
01
=== out raw.bin
01 02 02 03 03 03 01
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 8 lines, work time: <TIME> seconds.
