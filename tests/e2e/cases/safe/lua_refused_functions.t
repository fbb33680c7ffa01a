# Under --safe a script cannot run commands, end the program, read the
# environment, create, write, rename or remove files, read files outside the
# allowed folders, load C modules or precompiled code, or reach past these
# checks through the debug library. Each refused call is a script error
# naming the function and the option; one that is not caught is reported
# like any other script error and assembly goes on.
programs: zelmar
args: --nologo --safe main.asm
exit: 2
=== file main.asm
 lua
  local calls = {
   {"os.execute", os.execute, "touch made.txt"},
   {"os.remove", os.remove, "main.asm"},
   {"os.rename", os.rename, "main.asm", "moved.asm"},
   {"os.exit", os.exit, 0},
   {"os.getenv", os.getenv, "HOME"},
   {"os.tmpname", os.tmpname},
   {"io.popen", io.popen, "echo hi"},
   {"io.tmpfile", io.tmpfile},
   {"io.open w", io.open, "made.txt", "w"},
   {"io.open a", io.open, "main.asm", "a"},
   {"io.open r+", io.open, "main.asm", "r+"},
   {"io.open outside", io.open, "/etc/passwd"},
   {"io.lines outside", io.lines, "../x"},
   {"io.input outside", io.input, "/etc/passwd"},
   {"io.output", io.output, "made.txt"},
   {"dofile outside", dofile, "/etc/passwd"},
   {"loadfile outside", loadfile, "../x.lua"},
   {"loadfile precompiled", loadfile, "compiled.luac"},
   {"loadstring precompiled", loadstring, string.dump(function() end)},
   {"load precompiled", load, coroutine.wrap(function() coroutine.yield(string.dump(function() end)) end)},
   {"package.loadlib", package.loadlib, "x.so", "f"},
   {"loadlib", loadlib, "x.so", "f"},
  }
  for _, c in ipairs(calls) do
   print(c[1], pcall(c[2], unpack(c, 3)))
  end
  print("debug", debug, package.loaded.debug)
 endlua
 lua
  package.path = "/etc/?"
  print(pcall(require, "passwd"))
  package.cpath = "./?.so"
  print(pcall(require, "cmod"))
 endlua
 lua
  os.execute("touch made.txt")
 endlua
 db 1
=== file compiled.luac hex
1B 4C 75 61 51 00
=== file cmod.so
not really a library
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
os.execute	false	os.execute is not allowed with --safe
os.remove	false	os.remove is not allowed with --safe
os.rename	false	os.rename is not allowed with --safe
os.exit	false	os.exit is not allowed with --safe
os.getenv	false	os.getenv is not allowed with --safe
os.tmpname	false	os.tmpname is not allowed with --safe
io.popen	false	io.popen is not allowed with --safe
io.tmpfile	false	io.tmpfile is not allowed with --safe
io.open w	false	io.open for writing is not allowed with --safe: made.txt
io.open a	false	io.open for writing is not allowed with --safe: main.asm
io.open r+	false	io.open for writing is not allowed with --safe: main.asm
io.open outside	false	io.open of a file outside the source and include folders is not allowed with --safe: /etc/passwd
io.lines outside	false	io.lines of a file outside the source and include folders is not allowed with --safe: ../x
io.input outside	false	io.input of a file outside the source and include folders is not allowed with --safe: /etc/passwd
io.output	false	io.output to a file is not allowed with --safe: made.txt
dofile outside	false	dofile of a file outside the source and include folders is not allowed with --safe: /etc/passwd
loadfile outside	false	loadfile of a file outside the source and include folders is not allowed with --safe: ../x.lua
loadfile precompiled	true	nil	compiled.luac: precompiled code is not allowed with --safe
loadstring precompiled	true	nil	loadstring of precompiled code is not allowed with --safe
load precompiled	true	nil	load of precompiled code is not allowed with --safe
package.loadlib	false	package.loadlib is not allowed with --safe
loadlib	false	loadlib is not allowed with --safe
debug	nil	nil
false	require of a file outside the source and include folders is not allowed with --safe: /etc/passwd
false	require of a C module is not allowed with --safe: ./cmod.so
Pass 3 complete (1 errors).
Pass 4 complete.
Errors: 1, warnings: 0, compiled: 41 lines, work time: <TIME> seconds.
=== stderr
main.asm(38): error: [LUA] os.execute is not allowed with --safe
=== nofile made.txt moved.asm
