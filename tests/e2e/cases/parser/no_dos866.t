# Without --dos866 the text is taken unchanged.
exit: 2
=== file main.asm
 output out.bin
 db "Àà¨¸¿ÿ", 'A'
Àx nop
=== stdout
@passes 0 1 2
Errors: 3, warnings: 0, compiled: 4 lines, work time: <TIME> seconds.
=== stderr
main.asm(3):: error: Invalid labelname: Àx
main.asm(3):: error: Invalid labelname: Àx
error: Invalid labelname: Àx
=== out out.bin
C0 E0 A8 B8 BF FF 41 00
