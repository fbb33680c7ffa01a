# DEFARRAY cells are reached by index: plain items, <...> items holding
# commas, and empty items.
args: --nologo --tarvex-mode --raw=out.bin main.asm
=== file main.asm
 DEFARRAY T 10, 20, 30
 db T[1]
 db T[0], T[2]
 DEFARRAY a 1, <2,3>, ,x
 db a[1]
 db 5 a[2]
 db a[0]
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
Pass 3 complete (0 errors).
Pass 4 complete.
Errors: 0, warnings: 0, compiled: 8 lines, work time: <TIME> seconds.
=== out out.bin hex
14 0A 1E
02 03 05 01
