# A block runs in pass 3 by default, in the pass its word names, or in every
# pass; an unknown word is an error and the block never runs. Globals of the
# interpreter survive from block to block and from pass to pass.
programs: zelmar
exit: 2
=== file main.asm
 lua pass1
  seen = "set in pass 1"
 endlua
 lua
  print("default", seen)
 endlua
 lua PASS2
  print("second")
 endlua
 lua allpass
  print("every")
 endlua
 lua pass4
  print("never")
 endlua
=== stdout
every
Pass 1 complete (0 errors).
second
every
Pass 2 complete (1 errors).
default	set in pass 1
every
Pass 3 complete (2 errors).
every
Pass 4 complete.
Errors: 3, warnings: 0, compiled: 16 lines, work time: <TIME> seconds.
=== stderr
main.asm(13):: error: [LUA] Syntax error: pass4
main.asm(13):: error: [LUA] Syntax error: pass4
error: [LUA] Syntax error: pass4
