# A tape that cannot be written completely reports the write error instead
# of passing for written.
exit: 2
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum48
 savetap "/dev/full",8000h
=== stdout
@passes 0 0 1
Errors: 1, warnings: 0, compiled: 3 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: Write error (disk full?): /dev/full
