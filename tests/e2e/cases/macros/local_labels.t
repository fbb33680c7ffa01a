# Labels written with a leading dot are local to one expansion: each call
# gets its own, a nested expansion finds its own first and the caller's
# again after it returns; numbered labels in a body are found per expansion.
# A macro named like an instruction replaces it from its definition on.
args: --nologo --raw=out.bin main.asm
=== file main.asm
 MACRO wait n
 ld b, n
.loop djnz .loop
 ENDM
 MACRO two
.a nop
 jr .a
 ENDM
 MACRO one
.a nop
 two
 jr .a
 ENDM
 MACRO skip
 jr 1F
 nop
1
 ENDM
 wait 3
 wait 5
 one
 skip
 skip
 nop
 MACRO nop
 db 55h
 ENDM
 nop
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
Pass 3 complete (0 errors).
Pass 4 complete.
Errors: 0, warnings: 0, compiled: 45 lines, work time: <TIME> seconds.
=== out out.bin hex
06 03 10 FE   ; wait 3
06 05 10 FE   ; wait 5
00 00 18 FD 18 FA   ; one, with two inside
18 01 00 18 01 00   ; skip twice
00 55   ; nop, then the macro nop
