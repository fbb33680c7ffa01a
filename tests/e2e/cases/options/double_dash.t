# After "--" every argument is a file name, also one that begins with "-" or
# names an option: here the sources -x.asm and --help are assembled.
args: --nologo --raw=out.bin -- -x.asm --help
=== file -x.asm noeol
 nop
=== file --help noeol
 halt
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 2 lines, work time: <TIME> seconds.
=== out out.bin
00 76
