# The last CPU option wins: --default-cpu=Z80 after --nofakes allows the
# multi-instruction forms again (LD BC,DE is LD B,D and LD C,E).
args: --nologo --raw=out.bin --nofakes main.asm --default-cpu=Z80
=== file main.asm noeol
 ld bc,de
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 1 lines, work time: <TIME> seconds.
=== out out.bin
42 4B
