# Block comments run over lines and nest. Text before "/*" and after the
# "*/" that closes the outermost comment is assembled; lines wholly inside a
# comment are listed as skipped ('~'), also when a quotation inside the
# comment holds "*/". ';' and "//" end the text of a line.
args: --nologo --lst=out.lst main.asm
=== file main.asm
 output out.bin
 nop /* start
 garbage that is never assembled
 ; also skipped, with "quotes */"
*/ inc a
 /* one */ /* two
 still inside */ ld a,1
 /* a /* b */ c */ nop
 /* /* */ nop
 more */ nop
 nop ; comment
 nop // comment
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 13 lines, work time: <TIME> seconds.
=== out out.bin
00      ; nop before the comment
3C      ; inc a after it
3E 01   ; ld a,1 after the second comment
00      ; nested comment closed on its line
00      ; after the closing of a comment left open by nesting
00 00   ; ';' and '//'
=== out out.lst text
01   0000              output out.bin
02   0000 00           nop /* start
03   0001~             garbage that is never assembled
04   0001~             ; also skipped, with "quotes */"
05   0001 3C          */ inc a
06   0002              /* one */ /* two
07   0002 3E 01        still inside */ ld a,1
08   0004 00           /* a /* b */ c */ nop
09   0005              /* /* */ nop
10   0005 00           more */ nop
11   0006 00           nop ; comment
12   0007 00           nop // comment
13   0008             
