# INCBIN and its names include a file, from an offset and for a length when
# given; INCBIN f,,n takes the first n bytes, a length of 0 the whole rest.
=== file data.bin hex
00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F
10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F
=== file main.asm
 output "out.bin"
 incbin "data.bin"
 incbin "data.bin",16,4
 binary "data.bin",,3
 insert "data.bin",30
 .INCBIN "data.bin",32
 INSERT "data.bin",0,0
 BINARY "data.bin", 31 , 1
 dw $
=== out out.bin
00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F
10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F
10 11 12 13     ; 16,4
00 01 02        ; ,,3
1E 1F           ; from 30
                ; from 32: nothing
00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F
10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F
1F              ; 31,1
4A 00           ; dw $
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 10 lines, work time: <TIME> seconds.
