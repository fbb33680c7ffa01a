# DEFINE takes the rest of the line without its leading blanks; a define may
# name another one; a second DEFINE of a name sees the name itself, reports
# a duplicate from pass 2 on and takes effect. Quoted text is left alone.
args: --nologo --raw=out.bin main.asm
exit: 2
=== file main.asm
 DEFINE A B
 DEFINE B 5
 db A
 DEFINE C   7    ; value with trailing blanks
 db C+1
 DEFINE A 6
 db A
 IFDEF A
 db 1
 ENDIF
 db "A"
 DEFINE E
 db 3 E
 DEFINE
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (2 errors).
Pass 3 complete (4 errors).
Pass 4 complete.
Errors: 6, warnings: 0, compiled: 16 lines, work time: <TIME> seconds.
=== stderr
main.asm(6):: error: Duplicate define: A
main.asm(14):: error: [DEFINE] Illegal syntax
main.asm(6):: error: Duplicate define: A
main.asm(14):: error: [DEFINE] Illegal syntax
error: Duplicate define: A
error: [DEFINE] Illegal syntax
=== out out.bin hex
05 08 06 01 41 03
