# {address} reads a word of device memory in the pass that writes it, so it
# sees the preloaded bytes and what earlier lines stored.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device ZXSPECTRUM128
 output "out.bin"
 org 0x8000
 dw {0x5CB2}
 dw {0x8000}
 dw {0x5CCF}+1
=== out out.bin
FF 5F FF 5F 23 31
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 7 lines, work time: <TIME> seconds.
