# A missing, wrong or extra argument stops its block with a report that names
# the function (a shortcut by its own name); dv.error reports and ends the
# program with status 1.
programs: zelmar
exit: 1
=== file main.asm
 lua
  dv.add_byte("x")
 endlua
 lua
  dv.get_device(1)
 endlua
 lua
  _pc({})
 endlua
 lua
  dv.set_page()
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
main.asm(5): error: [LUA] error in function 'get_device'.
     argument #1 is 'number'; '[no object]' expected.
main.asm(8): error: [LUA] error in function '_pc'.
     argument #1 is 'table'; 'string' expected.
main.asm(11): error: [LUA] error in function 'set_page'.
     argument #1 is '[no object]'; 'number' expected.
main.asm(14): error: stopped: by the script
