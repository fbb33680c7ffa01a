# MAP with a label defined further down reports the forward reference in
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
@passes 1 2 4
Errors: 6, warnings: 0, compiled: 7 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: error: [MAP] Forward reference
main.asm(5):: error: ENDMAP without MAP
main.asm(3):: error: [MAP] Syntax error
main.asm(5):: error: ENDMAP without MAP
error: [MAP] Syntax error
error: ENDMAP without MAP
