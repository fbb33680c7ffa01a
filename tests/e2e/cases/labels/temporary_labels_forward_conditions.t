# Conditions on a label defined further down take one branch in pass 1 and
# the other afterwards: the IFN block is assembled in pass 1 only, the IF
# block from pass 2 on. The temporary labels each pass meets are the ones
# its references find, so "jr 1b" after the blocks does not reach the label
# that only pass 1 saw.
args: --nologo --tarvex-mode --raw=out.bin main.asm
=== file main.asm
1 nop
 ifn later
1 nop
 ds 3
 endif
 if later
 jr 1f
 nop
1 nop
 endif
 jr 1b
later equ 3
=== out out.bin
00              ; 1 nop, at 0
18 01           ; jr 1f: the 1 at 4
00
00              ; 1 nop, at 4
18 FD           ; jr 1b: back to 4
=== stdout
@passes 0 0 0
Errors: 0, warnings: 2, compiled: 16 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: warning: [IFN] Forward reference
main.asm(6):: warning: [IF] Forward reference
