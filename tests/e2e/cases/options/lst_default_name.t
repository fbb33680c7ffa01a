# --lst without a name writes the listing to the first source's name with its
# extension replaced by ".lst", beside that source; the listing holds the
# lines of both sources.
args: --nologo src/prog.asm more.asm --lst
=== file src/prog.asm noeol
 org 8000h
 ld a,5
=== file more.asm noeol
 ret
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 3 lines, work time: <TIME> seconds.
=== out src/prog.lst text
1   0000              org 8000h
2   8000 3E 05        ld a,5
1   8002 C9           ret
=== nofile prog.lst more.lst src/more.lst
