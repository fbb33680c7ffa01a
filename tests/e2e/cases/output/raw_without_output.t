# Without OUTPUT there is no output file, but the raw file receives every
# byte of pass 3, also when they do not fill the 8192-byte buffer.
args: --nologo --raw=raw.bin main.asm
=== file part.bin hex
01 02 03
=== file main.asm
 incbin "part.bin"
 incbin "part.bin"
=== out raw.bin
01 02 03 01 02 03
=== nofile out.bin main.bin
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 3 lines, work time: <TIME> seconds.
