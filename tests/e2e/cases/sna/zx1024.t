# Models beyond 128 KB write pages 0..7 only, with a warning; a page above 7
# in slot 3 becomes the third bank and the remaining list holds six pages.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum1024
 page 40 : org 0C000h : db 0AAh
 savesna "big.sna",8000h
=== stdout
@passes 0 0 0
Errors: 0, warnings: 1, compiled: 4 lines, work time: <TIME> seconds.
=== stderr
main.asm(3):: warning: Only 128kb will be written to snapshot: big.sna
=== size big.sna 147487
=== out big.sna at 0x801B
AA
=== out big.sna at 0xC01B
00 80 38 00
