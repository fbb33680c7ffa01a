# After END the remaining source files of the pass are not read either.
args: --nologo main.asm second.asm
=== file main.asm
 output "out.bin"
 db 1
 end
 db 2
=== file second.asm
 db 3
=== out out.bin
01
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 3 lines, work time: <TIME> seconds.
