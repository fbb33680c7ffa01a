# With --dos866 every character of 128 or more in the substituted line is
# converted from code page 1251 to 866 before parsing, the first character
# of the line included: the label below is reported in its converted form.
exit: 2
args: --nologo --dos866 main.asm
=== file main.asm
 output out.bin
 db "Àà¨¸¿ÿ", 'A'
Àx nop
=== stdout
@passes 0 1 2
Errors: 3, warnings: 0, compiled: 4 lines, work time: <TIME> seconds.
=== stderr
main.asm(3):: error: Invalid labelname: €x
main.asm(3):: error: Invalid labelname: €x
error: Invalid labelname: €x
=== out out.bin
80 A0 F0 F1 20 EF 41 00
