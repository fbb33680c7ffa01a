# A fatal error after the files have been closed (here the symbol file
# cannot be created) closes them again on the way out: the raw file keeps
# its bytes and the run ends with the fatal status.
args: --nologo --raw=raw.bin --sym=nodir/x.sym main.asm
exit: -4
=== file part.bin hex
0A 0B
=== file main.asm
 incbin "part.bin"
=== out raw.bin
0A 0B
=== stdout
@passes 0 0 0
=== stderr
error: Error opening file: nodir/x.sym
