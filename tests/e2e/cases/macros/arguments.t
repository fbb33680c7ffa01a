# Every argument form of a call: text up to the next comma (trailing blanks
# kept), <...> holding commas with '!' taking the next character literally,
# an empty argument before a comma, and one trailing comma after the last.
args: --nologo --raw=out.bin main.asm
=== file main.asm
 MACRO pair a, b
 db a
 db b
 ENDM
 MACRO one x
 db 5 x
 ENDM
 pair 1, 2
 pair <3, 4>, 5
 pair <"a,b">, 6
 pair <"!>">, 7
 pair 8, 9,
 pair  10 ,  11 
 one ,
 one +1
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
Pass 3 complete (0 errors).
Pass 4 complete.
Errors: 0, warnings: 0, compiled: 30 lines, work time: <TIME> seconds.
=== out out.bin hex
01 02          ; pair 1, 2
03 04 05       ; pair <3, 4>, 5
61 2C 62 06    ; <"a,b">
3E 07          ; <"!>">
08 09          ; trailing comma
0A 0B          ; blanks around arguments
05             ; one , (empty argument)
06             ; one +1
