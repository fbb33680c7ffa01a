# Every macro expansion defines a label of its own (.x, local to that
# expansion); the 21844th entry fills the label table, and the run stops with
# "Label table full", exit status 1. Pass 1 takes the entries; the stop
# comes when pass 2 needs the table again.
exit: 1
=== file main.asm
 macro m
.x
 endm
 .21844 m
=== stdout
Pass 1 complete (0 errors).
=== stderr
main.asm(4):: error: Label table full
