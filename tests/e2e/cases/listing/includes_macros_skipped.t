# Lines of an included file carry '+'; inside a macro expansion only lines
# that emit are listed, marked '>'; lines of a false conditional block and of
# a macro definition are listed as skipped with '~'.
args: --nologo --lst=out.lst main.asm
=== file inc.asm
 nop
=== file main.asm
 include "inc.asm"
 macro two
 nop
 if 0
 halt
 endif
 endm
 two
 if 0
 halt
 endif
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 16 lines, work time: <TIME> seconds.
=== out out.lst text
01   0000              include "inc.asm"
01+  0000 00           nop
02+  0001             
02   0001              macro two
03   0001~             nop
04   0001~             if 0
05   0001~             halt
06   0001~             endif
07   0001              endm
08   0001              two
08   0001 00          > nop
09   0002              if 0
10   0002~             halt
11   0002              endif
12   0002             
