# A LUA block in a repeat body runs at each repetition with the body's
# lines, also when the repeat block is itself in a macro body; the block's
# lines are recorded whole.
programs: zelmar
args: --nologo --tarvex-mode main.asm
=== file main.asm
 output "out.bin"
 lua allpass
  n = 0
 endlua
 dup 3
 lua allpass
  n = n + 1
  _pc("db " .. n)
 endlua
 edup
 macro twice
 dup 2
 lua allpass
  local s = "db 9"
  _pc(s:upper())
 endlua
 edup
 endm
 twice
 db 0
=== out out.bin
01 02 03        ; a count kept by the script
09 09           ; twice
00
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 74 lines, work time: <TIME> seconds.
