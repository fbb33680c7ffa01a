# DUP and REPT open a block; EDUP, ENDR and ENDM close it, also with a dot
# and in either case.
args: --nologo --tarvex-mode --raw=out.bin main.asm
=== file main.asm
 DUP 3
 nop
 EDUP
 REPT 2
 db 1
 ENDR
 DUP 2
 db 2
 ENDM
 .DUP 2
 db 3
 .EDUP
 dup 2
 db 4
 edup
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
Pass 3 complete (0 errors).
Pass 4 complete.
Errors: 0, warnings: 0, compiled: 82 lines, work time: <TIME> seconds.
=== out out.bin hex
00 00 00
01 01
02 02
03 03
04 04
