# Build scripts put options after the file names: an argument that names an
# option is one wherever it stands, here --raw and --lst between and after the
# two sources, and a file called -x.asm after the first file name is still a
# file name (it names no option).
args: main.asm --nologo -x.asm --raw=out.bin --lst=out.lst
=== file main.asm noeol
 nop
=== file -x.asm noeol
 halt
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 2 lines, work time: <TIME> seconds.
=== out out.bin
00 76
=== out out.lst text
1   0000 00           nop
1   0001 76           halt
