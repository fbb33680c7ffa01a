# The bundled example examples/tape_blocks.asm, assembled as its header says:
# a BASIC loader written as bytes, a CODE block, a headerless block and a
# TAPOUT block, in that order, with every checksum right. The code bytes are
# those pasmo gives for the same program written out without macros and
# syntax letters; tzxlist and listbasic read the tape back.
args: --nologo --tarvex-mode --syntax=a tape_blocks.asm
=== copy tape_blocks.asm examples/tape_blocks.asm
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 295 lines, work time: <TIME> seconds.
=== out tape_blocks.tap
13 00 00 00 6C 6F 61 64 65 72 20 20 20 20 24 00 0A 00 24 00 1B   ; program "loader", 36 bytes, LINE 10
26 00 FF 00 0A 20 00                                              ; line 10, 32 bytes of text
   FD 33 32 37 36 37 0E 00 00 FF 7F 00                            ; CLEAR 32767
   3A EF 22 22 AF                                                 ; :LOAD ""CODE
   3A F9 C0 33 32 37 36 38 0E 00 00 00 80 00 0D                   ; :RANDOMIZE USR 32768
   53
13 00 00 03 62 6C 6F 63 6B 73 20 20 20 20 45 00 00 80 00 80 5C   ; bytes "blocks", 69 at 8000h
47 00 FF
   F3 3E 01 D3 FE                                                 ; di : border 1
   DD 21 80 59 11 20 00 3E FF 37 CD 56 05                         ; load the band
   DD 21 00 C0 11 20 00 3E 42 37 CD 56 05                         ; load the table
   21 A0 59 11 00 C0 06 20                                        ; ld hl,ATTR+13*32 : ld de,table : ld b,32
   1A E6 69 E5 D5 D1 E1 77 23 13 10 F4                            ; 1: ... djnz 1b
   3E 07 D3 FE FB C9                                              ; border 7 : ei : ret
   54 41 50 45 20 42 4C 4F 43 4B 53 00                            ; "TAPE BLOCKS\0"
   BF
22 00 FF 68*32 FF                                                 ; headerless band, flag FFh
22 00 42 69*32 42                                                 ; TAPOUT block, flag 42h
=== run listbasic tape_blocks.tap
   10 CLEAR 32767: LOAD ""CODE : RANDOMIZE USR 32768
=== run tzxlist tape_blocks.tap


Listing of `tape_blocks.tap':

--= Block #0 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 19 bytes
  Block header, zxlength: 36, parameter1: 10, parameter2: 36
  Raw header: 00 | 6c 6f 61 64 65 72 20 20 20 20 | 24 00 | 0a 00 | 24 00
  Program: "loader    " LINE 10
  Length: 36, includes variable length: 0
  Checksum: 0x1b (PASS)
  Pause length: 1000 ms

--= Block #1 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 38 bytes
  Datablock length: 36
  Checksum: 0x53 (PASS)
  Pause length: 1000 ms

--= Block #2 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 19 bytes
  Block header, zxlength: 69, parameter1: 32768, parameter2: 32768
  Raw header: 03 | 62 6c 6f 63 6b 73 20 20 20 20 | 45 00 | 00 80 | 00 80
  Bytes: "blocks    " CODE  32768, 69
  Checksum: 0x5c (PASS)
  Pause length: 1000 ms

--= Block #3 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 71 bytes
  Datablock length: 69
  Checksum: 0xbf (PASS)
  Pause length: 1000 ms

--= Block #4 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 34 bytes
  Datablock length: 32
  Checksum: 0xff (PASS)
  Pause length: 1000 ms

--= Block #5 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 34 bytes
  Datablock length: 32
  Checksum: 0x42 (PASS)
  Pause length: 1000 ms

Total tape duration: <...>
