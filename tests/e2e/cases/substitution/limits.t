# A define that refers to itself is expanded until the 20-step limit stops
# the program in pass 1.
exit: 2
=== file main.asm
 DEFINE X X+1
 ld a,X
=== stderr
main.asm(2):: error: Over 20 defines nested
