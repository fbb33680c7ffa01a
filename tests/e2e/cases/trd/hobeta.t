# A Hobeta file holds a 17-byte header (name, type, start, length, 0, sector
# count, checksum = 257 * the sum of the first 15 bytes + 105) and exactly
# the data; without a length, or with one reaching past FFFFh however large,
# the file runs to the end of memory; a start below 4000h is refused, and the
# rest of its line is left to the line parser.
exit: 2
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum48
 org 8000h
 db 1,2,3,4,5
 savehob "f.hob","f.C",8000h,5
 savehob "low.hob","f.C",3FFFh,5
 org 0FFF0h
 ds 16,0AAh
 savehob "tail.hob","t.C",0FFF0h
 savehob "huge.hob","t.C",0FFF0h,7FFFFFFFh
=== stdout
@passes 0 0 2
Errors: 4, warnings: 0, compiled: 10 lines, work time: <TIME> seconds.
=== stderr
main.asm(5):: error: [SAVEHOB] Values less than 4000h are not allowed: savehob "low.hob","f.C",3FFFh,5
main.asm(5):: error: Unexpected: ,5
error: [SAVEHOB] Values less than 4000h are not allowed: savehob "low.hob","f.C",3FFFh,5
error: Unexpected: ,5
=== out f.hob
66 20 20 20 20 20 20 20 43 00 80 05 00 00 01 78 11 01 02 03 04 05
=== out tail.hob
74 20 20 20 20 20 20 20 43 F0 FF 10 00 00 01 00 9B AA*16
=== out huge.hob
74 20 20 20 20 20 20 20 43 F0 FF 10 00 00 01 00 9B AA*16
=== nofile low.hob
