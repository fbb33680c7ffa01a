# Block comments run over lines and nest. Text before "/*" and after the
# "*/" that closes the outermost comment is assembled; what lies inside is
# not, quotations in it included ("*/" inside quotes closes nothing), and a
# comment that closes inside a line leaves one blank in the text.
args: --nologo --sym=syms.txt main.asm
=== file main.asm
a equ 1 /* the comment opens
this line is not assembled: no error
'it holds */ in quotes' "and */ here"
*/ MODULE m
b equ 2 /* one */ + 1
 ENDMODULE /* a /* nested */ one is still open
c equ 9
*/ MODULE n
d equ 4
 ENDMODULE ; the rest is a comment
e equ 5 // and here too
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 12 lines, work time: <TIME> seconds.
=== out syms.txt text
a: equ 0x00000001
m.b: equ 0x00000003
n.d: equ 0x00000004
e: equ 0x00000005
