# An export file that cannot be created stops the run at the first EXPORT
# of pass 3.
args: --nologo --exp=nodir/out.exp main.asm
exit: 4
=== file main.asm
lbl equ 1
 export lbl
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
=== stderr
main.asm(2):: error: Error opening file: nodir/out.exp
