# Without scripting, a LUA block in a macro body is body lines like any
# other: at each expansion its words go to the instruction encoder, and its
# lines are cut at colons as every body line is.
programs: zelmar-noscript
exit: 2
=== file main.asm
 macro put
 lua allpass
  x = s:len()
 endlua
 endm
 put
 put
=== stdout
@passes 0 0 8
Errors: 16, warnings: 0, compiled: 16 lines, work time: <TIME> seconds.
=== stderr
main.asm(6):: error: Unrecognized instruction: lua allpass
main.asm(6):: error: Unrecognized instruction: x = s
main.asm(6):: error: Unrecognized instruction: len()
main.asm(6):: error: Unrecognized instruction: endlua
main.asm(7):: error: Unrecognized instruction: lua allpass
main.asm(7):: error: Unrecognized instruction: x = s
main.asm(7):: error: Unrecognized instruction: len()
main.asm(7):: error: Unrecognized instruction: endlua
error: Unrecognized instruction: lua allpass
error: Unrecognized instruction: x = s
error: Unrecognized instruction: len()
error: Unrecognized instruction: endlua
error: Unrecognized instruction: lua allpass
error: Unrecognized instruction: x = s
error: Unrecognized instruction: len()
error: Unrecognized instruction: endlua
