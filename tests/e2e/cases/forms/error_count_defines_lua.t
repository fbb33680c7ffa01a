# Reports of scripts count into __ERRORS__ and __WARNINGS__ as into _ERRORS
# and _WARNINGS.
programs: zelmar
args: --nologo --raw=out.bin main.asm
exit: 2
=== file main.asm
 lua
  dv.warning("careful")
 endlua
 lua
  this is not lua
 endlua
 db __ERRORS__, _ERRORS, __WARNINGS__, _WARNINGS
=== out out.bin hex
01 01 01 01
=== stdout
@passes 0 0 1
Errors: 1, warnings: 1, compiled: 8 lines, work time: <TIME> seconds.
=== stderr
main.asm(2): warning: careful
main.asm(5): error: [LUA] '=' expected near 'is'
