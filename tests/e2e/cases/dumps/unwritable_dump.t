# A symbol file that cannot be created stops the run after the passes, before
# the summary; the report has the short form of the time after the passes.
args: --nologo --sym=nodir/out.sym main.asm
exit: -4
=== file main.asm
start nop
=== stdout
@passes 0 0 0
=== stderr
error: Error opening file: nodir/out.sym
