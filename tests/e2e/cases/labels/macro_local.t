# Inside a macro expansion ".name" labels belong to that expansion, so the
# same body can be expanded twice; a reference tries the innermost expansion
# first, then the enclosing ones, and "@.name" reaches the ordinary local
# label of the parent outside the macro.
args: --nologo --sym=syms.txt main.asm
=== file main.asm
 output out.bin
 MACRO inner
.l nop
 jr .l
 jr .o
 ENDM
 MACRO outer
.o nop
 inner
 jr .o
 jr @.top
 ENDM
start
.top
 outer
 outer
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 31 lines, work time: <TIME> seconds.
=== out out.bin
00 00 18 FD 18 FA 18 F8 18 F6   ; first expansion at 0
00 00 18 FD 18 FA 18 F8 18 EC   ; second at 10: its own .o and .l
=== out syms.txt text
start: equ 0x00000000
start.top: equ 0x00000000
