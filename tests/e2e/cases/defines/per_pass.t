# Defines are made afresh in every pass: a line before the DEFINE never sees
# it, in no pass; the predefined _PASS follows the pass.
args: --nologo --raw=out.bin main.asm
=== file main.asm
 IFDEF X
 db 1
 ENDIF
 DEFINE X
 IFDEF X
 db 2
 ENDIF
 db _PASS
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
Pass 3 complete (0 errors).
Pass 4 complete.
Errors: 0, warnings: 0, compiled: 10 lines, work time: <TIME> seconds.
=== out out.bin hex
02 03
