# Bytes that cannot be written are a fatal error, also when the loss only
# shows when the file is closed at the end of the run.
args: --nologo --raw=/dev/full main.asm
exit: -4
=== file part.bin hex
01 02
=== file main.asm
 incbin "part.bin"
=== stdout
@passes 0 0 0
=== stderr
error: Write error (disk full?)
