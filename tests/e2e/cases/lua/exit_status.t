# dv.exit ends the program at once with the status it is given, even 0 after
# errors have been counted.
programs: zelmar
exit: 0
=== file main.asm
 endlua
 lua
  dv.exit(0)
 endlua
 nop
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (1 errors).
=== stderr
main.asm(1):: error: [ENDLUA] End of lua script without script
main.asm(1):: error: [ENDLUA] End of lua script without script
