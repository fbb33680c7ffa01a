# A listing that cannot be created stops the run before pass 1 reads a line.
args: --nologo --lst=nodir/out.lst main.asm
exit: 4
=== file main.asm
 nop
=== stderr
(0):: error: Error opening file: nodir/out.lst
