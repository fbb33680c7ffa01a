# A failing script is reported with the source line of the directive plus the
# script's line, counted as an error (dv.error_count and _ERRORS follow), and
# assembly goes on. A message with line ends inside still ends its own line.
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
  print(dv.error_count, dv.get_define("_ERRORS"))
 endlua
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
3	3
Pass 3 complete (3 errors).
Pass 4 complete.
Errors: 3, warnings: 0, compiled: 16 lines, work time: <TIME> seconds.
=== stderr
main.asm(5): error: [LUA] attempt to call global 'undefined_function' (a nil value)
main.asm(8): error: [LUA] '=' expected near 'is'
main.asm(11): error: [LUA] first line
second line
