# A failing script is reported with the source line of the directive plus the
# script's line, counted as an error (dv.error_count and _ERRORS follow), and
# assembly goes on. A message with line ends inside still ends its own line.
# An error raised inside a helper names the script line that called it; one
# raised without a position, the line it was raised on.
programs: zelmar
exit: 2
=== file main.asm
 nop
 lua
  local a = 1
  local b = 2
  undefined_function()
 endlua
 lua
  this is not lua
 endlua
 lua
  error("first line\nsecond line")
 endlua
 lua
  local n = 1
  bit.band(n, 0.5)
 endlua
 lua
  local m = 2
  error("no position", 0)
 endlua
 lua
  print(dv.error_count, dv.get_define("_ERRORS"))
 endlua
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
5	5
Pass 3 complete (5 errors).
Pass 4 complete.
Errors: 5, warnings: 0, compiled: 24 lines, work time: <TIME> seconds.
=== stderr
main.asm(5): error: [LUA] attempt to call global 'undefined_function' (a nil value)
main.asm(8): error: [LUA] '=' expected near 'is'
main.asm(11): error: [LUA] first line
second line
main.asm(15): error: [LUA] trying to use bitwise operation on non-integer!
main.asm(19): error: [LUA]no position
