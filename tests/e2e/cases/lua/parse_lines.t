# Scripts assemble source lines: _pl and dv.parse_line with a label field,
# _pc and dv.parse_code without one (the first word is then the mnemonic).
# The script's lines leave the ENDLUA line intact, whose rest still goes back
# to the line parser. Each line a script assembles counts as a compiled line.
programs: zelmar
exit: 2
args: --nologo --raw=out.bin main.asm
=== file main.asm
 org 8000h
 lua allpass
  _pl("start ld a,1")
  _pc("ld b,2")
  dv.parse_line(" nop")
  dv.parse_code("jr start")
  _pl("tab dw start")
 endlua nop
 ld c,(ix+tab-8000h)
 lua
  _pc("start ld a,1")
 endlua
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
Pass 3 complete (2 errors).
Pass 4 complete.
Errors: 3, warnings: 0, compiled: 18 lines, work time: <TIME> seconds.
=== stderr
main.asm(8):: error: Unexpected: nop
main.asm(12):: error: Unrecognized instruction: start ld a,1
error: Unexpected: nop
=== out out.bin
3E 01 06 02 00 18 F9 00 80 DD 4E 07
