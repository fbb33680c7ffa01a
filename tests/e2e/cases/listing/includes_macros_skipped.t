# Lines of an included file carry '+' (three at most, however deep); inside a
# macro expansion only lines that emit are listed, marked '>'; lines of a false
# conditional block and of a macro definition are listed as skipped with '~',
# an empty one too.
args: --nologo --lst=out.lst main.asm
=== file inc.asm
 nop
=== file d1.asm
 include "d2.asm"
=== file d2.asm
 include "d3.asm"
=== file d3.asm
 include "d4.asm"
=== file d4.asm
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
 include "d1.asm"
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 26 lines, work time: <TIME> seconds.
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
11   0002~            
12   0002              endif
13   0002              include "d1.asm"
01+  0002              include "d2.asm"
01++ 0002              include "d3.asm"
01+++0002              include "d4.asm"
01+++0002 00           nop
02+++0003             
02+++0003             
02++ 0003             
02+  0003             
14   0003             
