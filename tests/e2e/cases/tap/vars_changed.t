# System variables that match neither preload table draw a warning: that area
# is never saved.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum48
 org 5C00h : db 0
 savetap "vars.tap",8000h
=== stdout
@passes 0 0 0
Errors: 0, warnings: 1, compiled: 4 lines, work time: <TIME> seconds.
=== stderr
main.asm(3):: warning: [SAVETAP] Tape file will not contains data from 0x5B00 to 0x5E00
