# The program without scripting knows no script directives: their words, and
# the script lines between them, go to the instruction encoder.
programs: zelmar-noscript
exit: 2
=== file lib.lua
x = 1
=== file main.asm
 lua pass1
  print("x")
 ENDLUA
 includelua "lib.lua"
=== stdout
@passes 0 0 4
Errors: 8, warnings: 0, compiled: 5 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: error: Unrecognized instruction: lua pass1
main.asm(2):: error: Unrecognized instruction: print("x")
main.asm(3):: error: Unrecognized instruction: ENDLUA
main.asm(4):: error: Unrecognized instruction: includelua "lib.lua"
error: Unrecognized instruction: lua pass1
error: Unrecognized instruction: print("x")
error: Unrecognized instruction: ENDLUA
error: Unrecognized instruction: includelua "lib.lua"
