# In the listing the LUA line is listed, the script lines are listed as
# skipped, and the bytes a script emits belong to the ENDLUA line, after the
# reports the script made while it ran.
programs: zelmar
args: --nologo --lst=out.lst main.asm
=== file main.asm
 nop
 lua
  dv.add_byte(1)
  dv.warning("from the script")
 endlua
 nop
=== stdout
@passes 0 0 0
Errors: 0, warnings: 1, compiled: 7 lines, work time: <TIME> seconds.
=== stderr
main.asm(4): warning: from the script
=== out out.lst text
1   0000 00           nop
2   0001              lua
3   0001~              dv.add_byte(1)
4   0001~              dv.warning("from the script")
main.asm(4): warning: from the script
5   0001 01           endlua
6   0002 00           nop
7   0003             
