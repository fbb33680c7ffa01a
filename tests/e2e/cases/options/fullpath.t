# --fullpath: messages name the file being read by its full path, the
# command-line file as well as an included one; the short form of pass 4
# names no file at all.
args: --nologo --fullpath main.asm
exit: 2
=== file main.asm
 frob0
 include "sub/s.asm"
=== file sub/s.asm
 frob1
=== stdout
@passes 0 0 2
Errors: 4, warnings: 0, compiled: 5 lines, work time: <TIME> seconds.
=== stderr
<CWD>/main.asm(1):: error: Unrecognized instruction: frob0
<CWD>/sub/s.asm(1):: error: Unrecognized instruction: frob1
error: Unrecognized instruction: frob0
error: Unrecognized instruction: frob1
