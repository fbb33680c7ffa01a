# A script that grows past the interpreter's memory limit (--lua-memory, in
# MiB) fails with the interpreter's "not enough memory", reported like other
# script errors on the line of its LUA directive. The memory is free again
# for the next script (whose table needs three quarters of it while it
# grows), and the assembler goes on with its own bytes.
programs: zelmar
args: --nologo --lua-memory=16 main.asm
exit: 2
=== file main.asm
 output "out.bin"
 lua
  local t = {}
  for i = 1, 1e9 do t[i] = i end
 endlua
 db 1
 lua
  local s = "x"
  while true do s = s .. s end
 endlua
 lua
  local t = {}
  for i = 1, 400000 do t[i] = i end
  print(#t)
  dv.add_byte(2)
 endlua
 db 3
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
400000
Pass 3 complete (2 errors).
Pass 4 complete.
Errors: 2, warnings: 0, compiled: 18 lines, work time: <TIME> seconds.
=== stderr
main.asm(2): error: [LUA]not enough memory
main.asm(7): error: [LUA]not enough memory
=== out out.bin
01 02 03
