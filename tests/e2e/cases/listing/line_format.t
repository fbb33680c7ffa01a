# Each listing line: the line number padded to the width of the longest file
# seen, three include markers, the address, the bytes field of 12 characters
# (up to 4 bytes spaced, 5 bytes packed, more on continuation lines of 32
# whose address grows by 32)
# and the source text. A fill lists its fill value once.
args: --nologo --lst=out.lst main.asm
=== file main.asm
 org 8000h
 ld a,5
 db 1,2,3,4,5
 db 1,2,3,4,5,6
 ds 100
 ds 40,7
label
 db 0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 9 lines, work time: <TIME> seconds.
=== out out.lst text
1   0000              org 8000h
2   8000 3E 05        ld a,5
3   8002 0102030405   db 1,2,3,4,5
4   8007              db 1,2,3,4,5,6
4   8007 010203040506
5   800D 00           ds 100
6   8071 07           ds 40,7
7   8099             label
8   8099              db 0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39
8   8099 000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F
8   80B9 2021222324252627
9   80C1             
