# Blocks are appended to what the file holds, also from an earlier run;
# EMPTYTAP empties a tape (or creates an empty one) first. SAVETAP with two
# operands stays the loader tape even when the second is a type word naming a
# label; it starts its file anew, so a block appended before it is gone and
# blocks appended after it follow the loader's blocks.
args: --nologo --tarvex-mode main.asm
=== file old.tap hex
03 00 FF AA 55
=== file reset.tap hex
03 00 FF AA 55
=== file main.asm
 device zxspectrum48
 org 8000h
code: ld a,2 : ret
 savetap "old.tap",headless,code,3
 emptytap "reset.tap"
 savetap "reset.tap",headless,code,1
 emptytap "new.tap"
 savetap "game.tap",code
 savetap "game.tap",CODE,"extra",code,3
 savetap "lost.tap",headless,code,3
 savetap "lost.tap",code
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 12 lines, work time: <TIME> seconds.
=== out old.tap
03 00 FF AA 55
05 00 FF 3E 02 C9 0A
=== out reset.tap
03 00 FF 3E C1
=== size new.tap 0
=== size game.tap 169
=== out game.tap at 0x86
05 00 FF 3E 02 C9 0A                                             ; the loader tape's main block
13 00 00 03 65 78 74 72 61 20 20 20 20 20 03 00 00 80 00 80 5A   ; then the appended header
05 00 FF 3E 02 C9 0A                                             ; and its data
=== size lost.tap 141
=== out lost.tap at 0x86
05 00 FF 3E 02 C9 0A
=== run tzxlist game.tap
Listing of `game.tap':

--= Block #0 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 19 bytes
  Block header, zxlength: 32, parameter1: 10, parameter2: 32
  Raw header: 00 | 4c 6f 61 64 65 72 20 20 20 20 | 20 00 | 0a 00 | 20 00
  Program: "Loader    " LINE 10
  Length: 32, includes variable length: 0
  Checksum: 0x3b (PASS)
  Pause length: 1000 ms

--= Block #1 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 34 bytes
  Datablock length: 32
  Checksum: 0xa6 (PASS)
  Pause length: 1000 ms

--= Block #2 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 19 bytes
  Block header, zxlength: 52, parameter1: 24064, parameter2: 0
  Raw header: 03 | 4c 6f 61 64 65 72 20 20 20 20 | 34 00 | 00 5e | 00 00
  Bytes: "Loader    " CODE  24064, 52
  Checksum: 0x58 (PASS)
  Pause length: 1000 ms

--= Block #3 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 54 bytes
  Datablock length: 52
  Checksum: 0x2d (PASS)
  Pause length: 1000 ms

--= Block #4 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 5 bytes
  Datablock length: 3
  Checksum: 0x0a (PASS)
  Pause length: 1000 ms

--= Block #5 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 19 bytes
  Block header, zxlength: 3, parameter1: 32768, parameter2: 32768
  Raw header: 03 | 65 78 74 72 61 20 20 20 20 20 | 03 00 | 00 80 | 00 80
  Bytes: "extra     " CODE  32768, 3
  Checksum: 0x5a (PASS)
  Pause length: 1000 ms

--= Block #6 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 5 bytes
  Datablock length: 3
  Checksum: 0x0a (PASS)
  Pause length: 1000 ms

Total tape duration: <...>
=== run tzxlist old.tap
Listing of `old.tap':

--= Block #0 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 3 bytes
  Datablock length: 1
  Checksum: 0x55 (PASS)
  Pause length: 1000 ms

--= Block #1 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 5 bytes
  Datablock length: 3
  Checksum: 0x0a (PASS)
  Pause length: 1000 ms

Total tape duration: <...>
=== run tzxlist reset.tap
Listing of `reset.tap':

--= Block #0 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 3 bytes
  Datablock length: 1
  Checksum: 0xc1 (PASS)
  Pause length: 1000 ms

Total tape duration: <...>
