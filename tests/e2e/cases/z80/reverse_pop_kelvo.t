# The alternative dialect pops a POP list in the reverse order too.
args: --nologo --kelvo-mode --raw=out.bin main.asm
=== file main.asm
 pop af,bc,ix
=== out out.bin
DD E1 C1 F1     ; pop ix / pop bc / pop af
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 2 lines, work time: <TIME> seconds.
