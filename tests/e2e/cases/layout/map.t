# MAP starts a counter for field labels, each advancing it by its size;
# "##" rounds the counter up, to a multiple of 4 when its operand is
# missing; ENDMAP brings back the counter that MAP saved.
exit: 2
=== file main.asm
 output "out.bin"
 map 10
a # 2
b # 1
c field 3
d .field 0
 endmap
 dw a,b,c,d
 map 0x100
 map 5
e # 1
 ## 4
f # 1
 ## 4
g # 1
 endmap
h # 0
 endmap
 dw e,f,g,h
 endmap
 map 5
 ##
i # 1
 endmap
 dw i
=== out out.bin
0A 00 0C 00 0D 00 10 00
05 00 08 00 0C 00 00 01
08 00                   ; "##" alone: 5 up to 8
=== stdout
@passes 0 1 2
Errors: 3, warnings: 0, compiled: 26 lines, work time: <TIME> seconds.
=== stderr
main.asm(20):: error: ENDMAP without MAP
main.asm(20):: error: ENDMAP without MAP
error: ENDMAP without MAP
