# The program without scripting knows no script directives.
programs: zelmar-noscript
exit: 2
=== file main.asm
 lua
=== stdout
@passes 0 0 1
Errors: 2, warnings: 0, compiled: 2 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: error: Unrecognized instruction: lua
error: Unrecognized instruction: lua
