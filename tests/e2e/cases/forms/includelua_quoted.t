# INCLUDELUA takes a file name in single quotes too, and finds a name with
# '\' with '/' in its place.
programs: zelmar
args: --nologo --raw=out.bin main.asm
=== file lib/twice.lua
function twice(n) return 2 * n end
=== file main.asm
 includelua 'lib\twice.lua'
 lua
  dv.add_byte(twice(21))
 endlua
=== out out.bin hex
2A
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 5 lines, work time: <TIME> seconds.
