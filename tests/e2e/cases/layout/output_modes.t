# OUTPUT's mode letter: append adds at the end of an existing file, rewind
# overwrites it from the start and keeps its tail, truncate (also the
# default) empties it; missing files are created in every mode. Another
# letter is a syntax error and truncates, and so is a blank between the
# comma and the letter, which leaves the letter to the line parser.
exit: 2
=== file a.bin hex
11 22 33 44 55
=== file r.bin hex
11 22 33 44 55
=== file t.bin hex
11 22 33 44 55
=== file d.bin hex
11 22 33 44 55
=== file x.bin hex
11 22
=== file y.bin hex
11 22
=== file main.asm
 output "a.bin",a
 db 0xA1,0xA2
 output "r.bin",r
 db 0xB1,0xB2
 output "t.bin",t
 db 0xC1
 output "d.bin"
 db 0xC2
 output "new_a.bin",A
 db 0xD1
 output "new_r.bin",R
 db 0xE1
 output "x.bin",x
 db 0xF1
 output "y.bin", a
 db 0xF2
=== out a.bin
11 22 33 44 55 A1 A2
=== out r.bin
B1 B2 33 44 55
=== out t.bin
C1
=== out d.bin
C2
=== out new_a.bin
D1
=== out new_r.bin
E1
=== out x.bin
F1
=== out y.bin
F2
=== stdout
@passes 0 0 3
Errors: 6, warnings: 0, compiled: 17 lines, work time: <TIME> seconds.
=== stderr
main.asm(13):: error: Syntax error: output "x.bin",x
main.asm(15):: error: Syntax error: output "y.bin", a
main.asm(15):: error: Unexpected: a
error: Syntax error: output "x.bin",x
error: Syntax error: output "y.bin", a
error: Unexpected: a
