# The conditional words of each dialect: IFN, IFUSED and IFNUSED come with
# the extended dialect and COND with the alternative one; both options
# together give all of them. A word in mixed case is no directive.
args: --nologo --tarvex-mode --kelvo-mode main.asm
exit: 2
=== file main.asm
 output "out.bin"
 ifn 0
 db 1
 endif
 IFN 1
 db 2
 else
 db 3
 endif
 cond 1
 db 4
 endc
 ifnused nolabel
 db 5
 endif
 IFNUSED nolabel
 db 6
 endif
 .ifnused nolabel
 db 7
 endif
 .IFNUSED nolabel
 db 8
 endif
 IfNUsed nolabel
=== out out.bin
01 03 04 05 06 07 08
=== stdout
@passes 0 0 1
Errors: 2, warnings: 0, compiled: 33 lines, work time: <TIME> seconds.
=== stderr
main.asm(25):: error: Unrecognized instruction: IfNUsed nolabel
error: Unrecognized instruction: IfNUsed nolabel
