# A failing script is reported with the source line of the directive plus the
# script's line, counted as an error, and assembly goes on.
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
=== stdout
@passes 0 0 2
Errors: 2, warnings: 0, compiled: 10 lines, work time: <TIME> seconds.
=== stderr
main.asm(5): error: [LUA] attempt to call global 'undefined_function' (a nil value)
main.asm(8): error: [LUA] '=' expected near 'is'
