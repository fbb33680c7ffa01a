# IFUSED and IFNUSED test whether a label has been referenced, in this pass
# or an earlier one, so a reference further down counts from the second
# pass on. Without a plain name they test the most recent label. A plain
# name becomes the parent of the local labels that follow, as a label
# definition would.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 output "out.bin"
used db 0
unused db 0
 dw used
 ifused used
 db 1
 endif
 ifnused unused
 db 2
 endif
 IFUSED unused
 db 3
 else
 db 4
 endif
later db 0
 ifused later
 db 5
 endif
 dw later
last db 0
 ifused
 db 6
 endif
 ifnused .loc
 db 7
 endif
 .ifnused
 db 8
 endif
 .IFNUSED last
 db 9
 endif
 ifused parent
 db 0x10
 endif
.loc db 0x0A
 dw parent.loc
=== out out.bin
00 00 00 00 01 02 04 00 05 07 00 00 07 08 09
0A 0F 00     ; parent.loc at 0x0F
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 46 lines, work time: <TIME> seconds.
