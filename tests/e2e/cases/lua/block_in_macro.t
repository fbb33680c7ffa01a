# A LUA block in a macro body takes its script from the body's lines up to
# ENDLUA and runs at each expansion, in the passes its word selects; the
# expansion goes on after ENDLUA. The lines are kept whole (a colon in them
# splits no statement), and lines a script assembles see the macro's
# arguments. A block inside a conditional of the body reads the body too.
programs: zelmar
=== file main.asm
 output "out.bin"
 macro put value
 db 1
 lua allpass
  local s = "ab"
  _pc("db " .. s:byte(2))
  _pc("db value")
 endlua
 db 2
 endm
 macro note
 if 1
 lua
  print("note at " .. _c("$"))
 endlua
 endif
 endm
 put 5
 note
 put 6
 note
 db 3
=== out out.bin
01 62 05 02     ; put 5
01 62 06 02     ; put 6
03
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
note at 4
note at 8
Pass 3 complete (0 errors).
Pass 4 complete.
Errors: 0, warnings: 0, compiled: 37 lines, work time: <TIME> seconds.
