# A conditional and a macro call inside a repeated body: the IF block reads
# its lines from the recorded body, not from the source file.
args: --nologo --tarvex-mode --raw=out.bin main.asm
=== file main.asm
 MACRO put v
 db v
 ENDM
 DUP 2
 IF 1
 put 7
 ELSE
 db 8
 ENDIF
 EDUP
 db 9
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
Pass 3 complete (0 errors).
Pass 4 complete.
Errors: 0, warnings: 0, compiled: 36 lines, work time: <TIME> seconds.
=== out out.bin hex
07 07 09
