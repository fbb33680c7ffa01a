# ENDLUA ends a block at the start of a line, indented, or after code on the
# same line, which then belongs to the script; the rest of its line goes back
# to the line parser. Both may be written with a dot, as directives may; a
# table field named endlua ends nothing. An ENDLUA with no block open is an
# error from pass 2 on.
programs: zelmar
exit: 2
=== file main.asm
 lua
print("one")
ENDLUA
 lua
  print("two")
     endlua
 lua
  print("three") endlua ; a comment
 .lua
  print("four", t and t.endlua) .ENDLUA
 endlua
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (1 errors).
one
two
three
four	nil
Pass 3 complete (2 errors).
Pass 4 complete.
Errors: 3, warnings: 0, compiled: 12 lines, work time: <TIME> seconds.
=== stderr
main.asm(11):: error: [ENDLUA] End of lua script without script
main.asm(11):: error: [ENDLUA] End of lua script without script
error: [ENDLUA] End of lua script without script
