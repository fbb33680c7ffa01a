# INCLUDELUA runs a file in pass 1, so what it defines serves the blocks of
# every pass; a missing file is reported once, in pass 1, by its name. A file
# that fails is reported at the directive's line plus the file's line; a
# function of the file that fails when a block calls it, at the block's line
# of the call. A block that runs a file through a line it assembles keeps its
# own line numbers afterwards.
programs: zelmar
exit: 2
=== file lib.lua
function twice(n) return 2 * n end
function boom()
  error("from lib")
end
=== file bad.lua
y = 1
z = = 2
=== file main.asm
 includelua "lib.lua"
 includelua "missing.lua"
 includelua "bad.lua"
 lua
  dv.add_byte(twice(21))
  boom()
 endlua
 lua pass1
  _pl(' includelua "lib.lua"')
  undefined_one()
 endlua
=== stdout
@passes 3 3 4
Errors: 4, warnings: 0, compiled: 12 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: [INCLUDELUA] File doesn't exist: missing.lua
main.asm(5): error: [LUA] unexpected symbol near '='
main.asm(10): error: [LUA] attempt to call global 'undefined_one' (a nil value)
main.asm(6): error: [LUA] from lib
