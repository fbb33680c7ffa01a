# \0 in a double-quoted string or a character constant is the byte 0, also
# where a define carries it; the digits after it are ordinary characters.
# Single-quoted strings of the data directives stay raw, so '\0' and 'a\0'
# there are the characters themselves.
args: --nologo --raw=out.bin main.asm
=== file main.asm
 DEFINE ZERO "\0"
 db "a\0b", ZERO
 dz "x\0"
 dc "\0"
 ld a,'\0'
 ld bc,'A\0'
 ld a,'\0'+1
 db '\0', 'a\0'
 db "\012"
=== out out.bin hex
61 00 62 00 ; db "a\0b", ZERO
78 00 00    ; dz "x\0"
80          ; dc "\0": bit 7 of the last byte
3E 00
01 00 41    ; ld bc,4100h
3E 01
5C 30 61 5C 30
00 31 32
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 10 lines, work time: <TIME> seconds.
