# TAPOUT needs no device and exists in the base dialect. The block holds the
# bytes emitted between TAPOUT and TAPEND in pass 3, as they go to the output
# file: a forward reference with its final value, a displaced stretch with
# its assembled bytes, fills and included files, also across a change of
# output file. Bytes before and after stay out, and so do the zeros that
# SIZE adds when the first output file is closed. A block of no bytes is
# written as an empty data block (flag and checksum).
=== file d.bin hex
41 42 43 44
=== file main.asm
 output "out.bin"
 size 16
 db 0EEh
 tapout "t.tap",7
 dw later
 textarea 0C000h
 ld hl,$
 endt
 ds 2,0AAh
 incbin "d.bin"
 incbin "d.bin",1,2
 output "two.bin"
 db 0BBh
 tapend
 db 0EEh
later:
 tapout "t.tap"
 tapend
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 19 lines, work time: <TIME> seconds.
=== out t.tap
10 00 07 10 00 21 00 C0 AA AA 41 42 43 44 42 43 BB 48
02 00 FF FF
=== out out.bin
EE 10 00 21 00 C0 AA AA 41 42 43 44 42 43 00 00
=== out two.bin
BB EE 00*14
=== run tzxlist t.tap
Listing of `t.tap':

--= Block #0 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 16 bytes
  Datablock length: 14
  Checksum: 0x48 (PASS)
  Pause length: 1000 ms

--= Block #1 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 2 bytes
  Datablock length: 0
  Checksum: 0xff (PASS)
  Pause length: 1000 ms

Total tape duration: <...>
