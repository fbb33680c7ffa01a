# ENDLUA ends a block at the start of a line, indented, or after code on the
# same line, which then belongs to the script; the rest of its line goes back
# to the line parser.
programs: zelmar
=== file main.asm
 lua
print("one")
ENDLUA
 lua
  print("two")
     endlua
 lua
  print("three") endlua ; a comment
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
one
two
three
Pass 3 complete (0 errors).
Pass 4 complete.
Errors: 0, warnings: 0, compiled: 9 lines, work time: <TIME> seconds.
