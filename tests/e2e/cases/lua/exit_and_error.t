# A wrong argument type stops its block with a report that names the
# function; dv.error reports and ends the program with status 1.
programs: zelmar
exit: 1
=== file main.asm
 lua
  dv.add_byte("x")
 endlua
 lua
  dv.error("stopped", "by the script")
 endlua
 nop
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
=== stderr
main.asm(2): error: [LUA] error in function 'add_byte'.
     argument #1 is 'string'; 'number' expected.
main.asm(5): error: stopped: by the script
