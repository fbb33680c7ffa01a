# When the program overwrites the BASIC stack, the start address goes into the
# first two bytes of the screen and SP points there, with a warning.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum48
 org 0FF2Dh
 db 0
 savesna "game.sna",1234h
=== stdout
@passes 0 0 0
Errors: 0, warnings: 1, compiled: 5 lines, work time: <TIME> seconds.
=== stderr
main.asm(4):: warning: [SAVESNA] RAM <0x4000-0x4001> will be overriden due to 48k snapshot imperfect format.
=== size game.sna 49179
=== out game.sna at 23
00 40
=== out game.sna at 27
34 12
