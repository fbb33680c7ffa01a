# A label file of LABELSLIST whose lines cannot be written stops the run with
# a write error instead of ending as a success.
args: --nologo --tarvex-mode main.asm
exit: -4
=== file main.asm
 device zxspectrum48
x nop
 labelslist "/dev/full"
=== stdout
@passes 0 0 0
=== stderr
error: Write error (disk full?): /dev/full
