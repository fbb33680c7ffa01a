# A symbol file whose lines cannot be written stops the run with a write error
# instead of ending as a success.
args: --nologo --sym=/dev/full main.asm
exit: -4
=== file main.asm
x nop
=== stdout
@passes 0 0 0
=== stderr
error: Write error (disk full?): /dev/full
