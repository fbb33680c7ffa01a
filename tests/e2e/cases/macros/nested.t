# A macro called from another macro's body sees the caller's parameters; a
# parameter of its own with the same name hides the caller's one until it
# returns. Joined names replace the parameter parts between underscores.
args: --nologo --raw=out.bin main.asm
=== file main.asm
 MACRO inner
 db x
 ENDM
 MACRO outer x
 inner
 db x
 ENDM
 MACRO hide x
 db x
 ENDM
 MACRO wrap x
 hide x+1
 db x
 ENDM
 MACRO tbl n
lbl_n db n
 ENDM
 outer 9
 wrap 4
 tbl 1
 tbl 2
 dw lbl_1, lbl_2
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
Pass 3 complete (0 errors).
Pass 4 complete.
Errors: 0, warnings: 0, compiled: 31 lines, work time: <TIME> seconds.
=== out out.bin hex
09 09   ; outer 9
05 04   ; wrap 4
01 02   ; tbl 1, tbl 2
04 00 05 00   ; lbl_1 and lbl_2
