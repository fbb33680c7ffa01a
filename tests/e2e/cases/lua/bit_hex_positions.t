# An error raised inside the bit and hex helpers carries the position of the
# helpers' own code: their chunk name and the line of the raising call, and
# their functions tell that chunk as their source. The helpers' code loads
# the same way whether the build compiled it or keeps it as text.
programs: zelmar
args: --nologo main.asm
=== file main.asm
 lua pass1
  print(select(2, pcall(bit.tobits, 0.5)))
  print(select(2, pcall(hex.to_hex, "x")))
  print(select(2, pcall(hex.to_dec, 5)))
  local info = debug.getinfo(bit.band, "S")
  print(info.source, info.linedefined, info.short_src)
 endlua
=== stdout
[string "tolua: embedded Lua code"]:4: trying to use bitwise operation on non-integer!
[string "tolua: embedded Lua code"]:88: non-number type passed in.
[string "tolua: embedded Lua code"]:101: non-string type passed in.
tolua: embedded Lua code	46	[string "tolua: embedded Lua code"]
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 8 lines, work time: <TIME> seconds.
