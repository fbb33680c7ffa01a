# dv.exit without a status ends the program with status 1, in the pass that
# runs the block.
programs: zelmar
exit: 1
=== file main.asm
 lua pass2
  dv.exit()
 endlua
=== stdout
Pass 1 complete (0 errors).
