# In the listing, the body of a definition is shown as skipped lines; a call
# is listed once, followed by the body lines that produced bytes, marked '>';
# body lines without bytes are left out.
args: --nologo --lst=out.lst main.asm
=== file main.asm
 MACRO m a
 db a
 ; note
 ENDM
 m 5
 nop
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
Pass 3 complete (0 errors).
Pass 4 complete.
Errors: 0, warnings: 0, compiled: 9 lines, work time: <TIME> seconds.
=== out out.lst text
1   0000              MACRO m a
2   0000~             db a
3   0000~             ; note
4   0000              ENDM
5   0000              m 5
5   0000 05          > db a
6   0001 00           nop
7   0002             
