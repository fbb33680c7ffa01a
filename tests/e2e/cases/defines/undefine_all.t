# UNDEFINE * removes every define, the predefined ones too; a '*' right after
# a name does the same.
args: --nologo --tarvex-mode --raw=out.bin main.asm
=== file main.asm
 DEFINE a 1
 UNDEFINE *
 IFDEF a
 db 9
 ENDIF
 IFNDEF _PASS
 db 8
 ENDIF
 DEFINE b 2
 UNDEFINE b*
 IFNDEF b
 db 7
 ENDIF
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
Pass 3 complete (0 errors).
Pass 4 complete.
Errors: 0, warnings: 0, compiled: 16 lines, work time: <TIME> seconds.
=== out out.bin hex
08 07
