# END in a macro body ends the assembly there: the rest of the body and the
# lines after the call are not assembled.
args: --nologo --raw=out.bin main.asm
=== file main.asm
 MACRO m
 nop
 END
 nop
 ENDM
 m
 db 1
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
Pass 3 complete (0 errors).
Pass 4 complete.
Errors: 0, warnings: 0, compiled: 8 lines, work time: <TIME> seconds.
=== out out.bin hex
00
