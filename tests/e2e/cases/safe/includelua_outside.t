# INCLUDELUA of a script outside the allowed folders is refused like INCLUDE.
programs: zelmar
args: --nologo --safe src/main.asm
exit: 4
=== file src/main.asm
 includelua "../tool.lua"
=== file tool.lua
print("ran")
=== stderr
src/main.asm(1):: error: File outside the source and include folders (--safe): <CWD>/tool.lua
