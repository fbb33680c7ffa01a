# A LUA block in a macro body that the body ends before ENDLUA reports the
# unexpected end at each expansion (from pass 3 on) and still runs what it
# collected. Script errors of a block in a macro body name the line of the
# call, as every line of the expansion does; in a repeat body, the line of
# the script itself.
programs: zelmar
args: --nologo --tarvex-mode main.asm
exit: 2
=== file main.asm
 output "out.bin"
 macro broken
 lua allpass
  _pc("db 1")
 endm
 macro bad
 lua
  local x = 1
  nosuch()
 endlua
 endm
 broken
 db 2
 bad
 dup 1
 lua
  local y = 2
  nosuch2()
 endlua
 edup
=== out out.bin
01 02
=== stdout
@passes 0 0 3
Errors: 4, warnings: 0, compiled: 33 lines, work time: <TIME> seconds.
=== stderr
main.asm(12):: error: [LUA] Unexpected end of lua script
main.asm(14): error: [LUA] attempt to call global 'nosuch' (a nil value)
main.asm(18): error: [LUA] attempt to call global 'nosuch2' (a nil value)
error: [LUA] Unexpected end of lua script
