# What scripts keep under --safe: reading files inside the allowed folders
# (io.open, io.lines, dofile, loadfile, require along package.path, a first
# "#" line skipped), loading text chunks, writing to the standard output,
# and the scripting interface, which emits bytes and saves inside.
programs: zelmar
args: --nologo --safe --tarvex-mode main.asm
=== file main.asm
 device zxspectrum48
 org 8000h
 lua
  local f = assert(io.open("data.txt"))
  print(f:read("*l"))
  f:close()
  for l in io.lines("data.txt") do io.write("[", l, "]") end
  print()
  print(dofile("lib/helper.lua"), loadfile("lib/helper.lua")())
  package.path = "./lib/?.lua"
  print(require("mod").name)
  print(assert(loadstring("return 6 * 7"))())
  dv.add_byte(0x3E)
  dv.add_byte(dofile("lib/helper.lua"))
  print(zx.trdimage_create("disk.trd"), dv.file_exists("data.txt"))
 endlua
 savebin "mem.bin",8000h,2
=== file data.txt
first
second
=== file lib/helper.lua
#!/usr/bin/env lua
return 5
=== file lib/mod.lua
return {name = "mod from lib"}
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
first
[first][second]
5	5
mod from lib
42
1	true
Pass 3 complete (0 errors).
Pass 4 complete.
Errors: 0, warnings: 0, compiled: 18 lines, work time: <TIME> seconds.
=== out mem.bin
3E 05
=== size disk.trd 655360
