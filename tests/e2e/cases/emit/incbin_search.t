# INCBIN finds its file through the include directories, and a file from a
# device selected earlier goes into device memory.
args: --nologo --tarvex-mode -Ilib main.asm
=== file lib/tile.bin hex
AA BB
=== file main.asm
 device ZXSPECTRUM48
 org 0x8000
 incbin "tile.bin"
 savebin "mem.bin",0x8000,3
=== out mem.bin
AA BB 00
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 5 lines, work time: <TIME> seconds.
