# A BASIC program written as bytes goes on tape as a program header and its
# data block. With an autostart line and a program length the header holds
# both, and the bytes after the program count as its variables; without them
# the program does not start itself (32768) and its length is the whole
# block. An empty name is ten blanks. The peer tools read the tapes back.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum48
 org 8000h
prog:
 db 0,10, 6,0, 0F5h, '"HI"', 0Dh                      ; 10 PRINT "HI"
 db 0,20, 10,0, 0ECh, "10", 0Eh, 0,0,10,0,0, 0Dh      ; 20 GO TO 10
progend:
 db 'a'|20h, 0,0,1,0,0                                ; LET a=1
varsend:
 savetap "prog.tap",basic,"hello",prog,varsend-prog,20,progend-prog
 savetap "plain.tap",BASIC,"",prog,progend-prog
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 11 lines, work time: <TIME> seconds.
=== out prog.tap
13 00 00 00 68 65 6C 6C 6F 20 20 20 20 20 1E 00 14 00 18 00 50   ; header: program "hello", 30 bytes, LINE 20, 24 without variables
20 00 FF                                                          ; data block: 32 bytes with flag and checksum
00 0A 06 00 F5 22 48 49 22 0D
00 14 0A 00 EC 31 30 0E 00 00 0A 00 00 0D
61 00 00 01 00 00
90
=== out plain.tap
13 00 00 00 20 20 20 20 20 20 20 20 20 20 18 00 00 80 18 00 80
1A 00 FF
00 0A 06 00 F5 22 48 49 22 0D
00 14 0A 00 EC 31 30 0E 00 00 0A 00 00 0D
F0
=== run listbasic prog.tap
   10 PRINT "HI"
   20 GO TO 10
=== run listbasic plain.tap
   10 PRINT "HI"
   20 GO TO 10
=== run tzxlist prog.tap
Listing of `prog.tap':

--= Block #0 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 19 bytes
  Block header, zxlength: 30, parameter1: 20, parameter2: 24
  Raw header: 00 | 68 65 6c 6c 6f 20 20 20 20 20 | 1e 00 | 14 00 | 18 00
  Program: "hello     " LINE 20
  Length: 30, includes variable length: 6
  Checksum: 0x50 (PASS)
  Pause length: 1000 ms

--= Block #1 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 32 bytes
  Datablock length: 30
  Checksum: 0x90 (PASS)
  Pause length: 1000 ms

Total tape duration: <...>
=== run tzxlist plain.tap
Listing of `plain.tap':

--= Block #0 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 19 bytes
  Block header, zxlength: 24, parameter1: 32768, parameter2: 24
  Raw header: 00 | 20 20 20 20 20 20 20 20 20 20 | 18 00 | 00 80 | 18 00
  Program: "          "
  Length: 24, includes variable length: 0
  Checksum: 0x80 (PASS)
  Pause length: 1000 ms

--= Block #1 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 26 bytes
  Datablock length: 24
  Checksum: 0xf0 (PASS)
  Pause length: 1000 ms

Total tape duration: <...>
