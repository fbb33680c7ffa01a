# A pass-3 block emits a byte and a word at the current address; reading the
# memory back gives the word in pass 3 and 0 in the other passes.
programs: zelmar
args: --nologo --tarvex-mode --raw=out.bin main.asm
=== file main.asm
 device zxspectrum48
 org 8000h
 lua
  dv.add_byte(0x3E)
  dv.add_word(0x1234)
  print(string.format("%X %X", dv.current_address, dv.get_word(0x8001)))
 endlua
 lua allpass
  print("word", dv.get_word(0x8001))
 endlua
=== stdout
word	0
Pass 1 complete (0 errors).
word	0
Pass 2 complete (0 errors).
8003 1234
word	4660
Pass 3 complete (0 errors).
word	0
Pass 4 complete.
Errors: 0, warnings: 0, compiled: 11 lines, work time: <TIME> seconds.
=== out out.bin
3E 34 12
