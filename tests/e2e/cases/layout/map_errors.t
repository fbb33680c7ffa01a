# MAP with a label defined further down warns of the forward reference in
# the pass that meets it; MAP without an address still saves the counter,
# so the next ENDMAP is no error.
exit: 2
=== file main.asm
 map later
 endmap
 map
 endmap
 endmap
later equ 5
=== stdout
@passes 0 1 3
Errors: 5, warnings: 1, compiled: 7 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: warning: [MAP] Forward reference
main.asm(5):: error: ENDMAP without MAP
main.asm(3):: error: [MAP] Syntax error
main.asm(5):: error: ENDMAP without MAP
error: [MAP] Syntax error
error: ENDMAP without MAP
