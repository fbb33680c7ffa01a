# Filled blocks: the count of bytes and the low 8 bits of the fill value,
# which is 0 when left out or unreadable; a count of 0 emits nothing.
=== file main.asm
 output "out.bin"
 ds 3
 ds 3,0x1FF
 ds 0
 defs 2,0x41
 block 1,
 .DS 2, 7
 DEFS 1,-2
 BLOCK 0x2000,0x55
 dw $
=== out out.bin
00 00 00        ; ds 3
FF FF FF        ; ds 3,0x1FF
                ; ds 0
41 41           ; defs 2,0x41
00              ; block 1,
07 07           ; .DS 2, 7
FE              ; DEFS 1,-2
55*8192         ; BLOCK 0x2000,0x55
0C 20           ; dw $ = 12 + 8192
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 11 lines, work time: <TIME> seconds.
