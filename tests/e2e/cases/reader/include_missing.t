# An INCLUDE of a file that exists nowhere stops at once with the fatal error,
# reported at the INCLUDE line, and exit status 4.
exit: 4
=== file main.asm
 frob
 include "nosuch.asm"
 never
=== stderr
main.asm(2):: error: Error opening file: nosuch.asm
