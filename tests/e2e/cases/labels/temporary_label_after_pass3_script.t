# A script that runs in pass 3 only and assembles a line there moves no
# temporary label: the lines a script assembles are no source lines, so the
# "1" after the block is found as in the passes before.
programs: zelmar
args: --nologo --raw=out.bin main.asm
=== file main.asm
 lua
 _pl("x = 1")
 endlua
 jr 1f
1 nop
=== out out.bin
18 00           ; jr 1f
00              ; 1 nop
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 6 lines, work time: <TIME> seconds.
