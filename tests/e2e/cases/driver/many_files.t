# 128 source file names are accepted (here the same empty file, one empty
# logical line each).
args: --nologo main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm main.asm
=== file main.asm
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 128 lines, work time: <TIME> seconds.
