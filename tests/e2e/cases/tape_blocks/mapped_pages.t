# A block takes device memory as the slots show it at its line: a range that
# crosses into slot 3 continues in the page mapped there at that moment.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum128
 org 0BFFFh
 db 0BFh
 page 1
 org 0C000h
 db 11h
 page 3
 org 0C000h
 db 33h
 savetap "t.tap",headless,0BFFFh,2
 page 1
 savetap "t.tap",headless,0BFFFh,2
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 13 lines, work time: <TIME> seconds.
=== out t.tap
04 00 FF BF 33 73   ; page 3 in slot 3
04 00 FF BF 11 51   ; page 1 in slot 3
=== run tzxlist t.tap
Listing of `t.tap':

--= Block #0 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 4 bytes
  Datablock length: 2
  Checksum: 0x73 (PASS)
  Pause length: 1000 ms

--= Block #1 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 4 bytes
  Datablock length: 2
  Checksum: 0x51 (PASS)
  Pause length: 1000 ms

Total tape duration: <...>
