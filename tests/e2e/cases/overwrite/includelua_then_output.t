# A script file read by INCLUDELUA is a source as well.
programs: zelmar
exit: 4
=== file main.asm
 includelua "init.lua"
 output "init.lua"
=== file init.lua
x = 1
=== out init.lua text
x = 1
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
=== stderr
main.asm(2):: error: Output file is also a source file: init.lua
