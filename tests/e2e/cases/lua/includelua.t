# INCLUDELUA runs a file in pass 1, so what it defines serves the blocks of
# every pass; a missing file is reported once, in pass 1, by its name.
programs: zelmar
exit: 2
=== file lib.lua
function twice(n) return 2 * n end
=== file main.asm
 includelua "lib.lua"
 includelua "missing.lua"
 lua
  dv.add_byte(twice(21))
 endlua
=== stdout
@passes 1 1 1
Errors: 1, warnings: 0, compiled: 6 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: [INCLUDELUA] File doesn't exist: missing.lua
