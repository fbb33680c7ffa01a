# A device stays selected from one pass into the next with the mapping the
# previous pass left: here slot 3 shows page 4 already when pass 3 begins.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device ZXSPECTRUM128
 output "out.bin"
 org 0xC000
 db $$
 page 4
=== out out.bin
04
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 6 lines, work time: <TIME> seconds.
