# IFUSED and IFNUSED test whether a label has been referenced, in this pass
# or an earlier one, so a reference further down counts from the second
# pass on. Without a plain name they test the most recent label.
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
=== out out.bin
00 00 00 00 01 02 04 00 05 07 00 00 07 08 09
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 41 lines, work time: <TIME> seconds.
