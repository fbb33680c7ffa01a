# One faulty statement repeated a million times does not print a million
# reports: after 1000 errors the run stops with "Too many errors".
exit: 2
=== file main.asm
 .1000000 foo
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
=== stderr
@repeat 1000 main.asm(1):: error: Unrecognized instruction: foo
main.asm(1):: error: Too many errors
