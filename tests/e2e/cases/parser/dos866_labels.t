# With --dos866 every character of 128 or more in the substituted line is
# converted from code page 1251 to 866 before parsing, the first character
# of the line included; the labels below are reported in converted form.
exit: 2
args: --nologo --dos866 main.asm
=== file main.asm
Àx equ 1
xà¨¸ÿ equ 2
=== stdout
@passes 0 2 4
Errors: 6, warnings: 0, compiled: 3 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: error: Invalid labelname: €x
main.asm(2):: error: Invalid labelname: x ðñï
main.asm(1):: error: Invalid labelname: €x
main.asm(2):: error: Invalid labelname: x ðñï
error: Invalid labelname: €x
error: Invalid labelname: x ðñï
