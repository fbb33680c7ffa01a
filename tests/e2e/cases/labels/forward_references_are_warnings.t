# Every kind of forward reference is a warning: an EQU value, IF and IFN
# conditions, a DUP count and a MAP address that use labels defined further
# down. Each is shown in pass 1 only, where the label is still unknown; from
# pass 2 on the values settle and the blocks take the branches and counts
# the labels give, so with nothing else wrong the run exits 0.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 output "out.bin"
size equ last-first
 if count
 db 1
 endif
 ifn count
 db 2
 endif
 dup count
 db 3
 edup
 map base
fld # 2
 endmap
first db 1,2,3
last db size, fld, _ERRORS
count equ 2
base equ 5
=== out out.bin
01              ; if count
03 03           ; dup count
01 02 03        ; first
03 05 00        ; size, fld, _ERRORS
=== stdout
@passes 0 0 0
Errors: 0, warnings: 5, compiled: 32 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: warning: Forward reference
main.asm(3):: warning: [IF] Forward reference
main.asm(6):: warning: [IFN] Forward reference
main.asm(9):: warning: [DUP/REPT] Forward reference
main.asm(12):: warning: [MAP] Forward reference
