# --max-errors=N stops after N errors; errors of pass 4 count as well, so a
# source with two faulty lines stops on the first report of pass 4.
args: --nologo --max-errors=3 main.asm
exit: 2
=== file main.asm
 foo
 bar
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
Pass 3 complete (2 errors).
=== stderr
main.asm(1):: error: Unrecognized instruction: foo
main.asm(2):: error: Unrecognized instruction: bar
error: Unrecognized instruction: foo
error: Too many errors
