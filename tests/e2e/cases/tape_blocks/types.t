# Each block type with its defaults and with every parameter given: CODE
# loads at its start unless told, parameter 2 32768; arrays carry their
# letter in parameter 1 (number arrays 80h + place in the alphabet, character
# arrays C0h + place; an upper-case letter counts as lower case); HEADLESS
# writes a data block alone with flag FFh or the one given, up to the last
# byte of memory. Type words in any letter case; a name is cut at ten
# characters, padded with blanks, and takes quotes and escapes as strings do.
# The file did not exist: the first block creates it.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum48
 org 8000h
code: ld a,2 : ret
 org 9000h
nums: db 1,2,3,4,5
 savetap "t.tap",CODE,"screen$",code,3
 savetap "t.tap",Code,'it\'s',code,3,0C000h,1234h
 savetap "t.tap",numbers,"a long name",nums,5
 savetap "t.tap",NUMBERS,"n",nums,5,'B'
 savetap "t.tap",chars,"c\"q",nums,2,"z"
 savetap "t.tap",HeadLess,code,3
 savetap "t.tap",headless,nums,1,42h
 savetap "t.tap",headless,0FFFFh,1,0
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 14 lines, work time: <TIME> seconds.
=== out t.tap
13 00 00 03 73 63 72 65 65 6E 24 20 20 20 03 00 00 80 00 80 08   ; bytes "screen$", 3, 8000h, 8000h
05 00 FF 3E 02 C9 0A
13 00 00 03 69 74 27 73 20 20 20 20 20 20 03 00 00 C0 34 12 AF   ; bytes "it's", 3, C000h, 1234h
05 00 FF 3E 02 C9 0A
13 00 00 01 61 20 6C 6F 6E 67 20 6E 61 6D 05 00 00 81 00 80 0C   ; number array "a long nam", a()
07 00 FF 01 02 03 04 05 FE
13 00 00 01 6E 20 20 20 20 20 20 20 20 20 05 00 00 82 00 80 48   ; number array "n", b()
07 00 FF 01 02 03 04 05 FE
13 00 00 02 63 22 71 20 20 20 20 20 20 20 02 00 00 DA 00 80 4A   ; character array "c"q", z$()
04 00 FF 01 02 FC
05 00 FF 3E 02 C9 0A                                              ; headless, flag FFh
03 00 42 01 43                                                    ; headless, flag 42h
03 00 00 00 00                                                    ; headless, flag 0, the byte at FFFFh
=== run tzxlist t.tap


Listing of `t.tap':

--= Block #0 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 19 bytes
  Block header, zxlength: 3, parameter1: 32768, parameter2: 32768
  Raw header: 03 | 73 63 72 65 65 6e 24 20 20 20 | 03 00 | 00 80 | 00 80
  Bytes: "screen$   " CODE  32768, 3
  Checksum: 0x08 (PASS)
  Pause length: 1000 ms

--= Block #1 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 5 bytes
  Datablock length: 3
  Checksum: 0x0a (PASS)
  Pause length: 1000 ms

--= Block #2 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 19 bytes
  Block header, zxlength: 3, parameter1: 49152, parameter2: 4660
  Raw header: 03 | 69 74 27 73 20 20 20 20 20 20 | 03 00 | 00 c0 | 34 12
  Bytes: "it's      " CODE  49152, 3
  Checksum: 0xaf (PASS)
  Pause length: 1000 ms

--= Block #3 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 5 bytes
  Datablock length: 3
  Checksum: 0x0a (PASS)
  Pause length: 1000 ms

--= Block #4 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 19 bytes
  Block header, zxlength: 5, parameter1: 33024, parameter2: 32768
  Raw header: 01 | 61 20 6c 6f 6e 67 20 6e 61 6d | 05 00 | 00 81 | 00 80
  Number Array: "a long nam" DATA A()
  Checksum: 0x0c (PASS)
  Pause length: 1000 ms

--= Block #5 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 7 bytes
  Datablock length: 5
  Checksum: 0xfe (PASS)
  Pause length: 1000 ms

--= Block #6 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 19 bytes
  Block header, zxlength: 5, parameter1: 33280, parameter2: 32768
  Raw header: 01 | 6e 20 20 20 20 20 20 20 20 20 | 05 00 | 00 82 | 00 80
  Number Array: "n         " DATA B()
  Checksum: 0x48 (PASS)
  Pause length: 1000 ms

--= Block #7 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 7 bytes
  Datablock length: 5
  Checksum: 0xfe (PASS)
  Pause length: 1000 ms

--= Block #8 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 19 bytes
  Block header, zxlength: 2, parameter1: 55808, parameter2: 32768
  Raw header: 02 | 63 22 71 20 20 20 20 20 20 20 | 02 00 | 00 da | 00 80
  Character Array: "c"q       " DATA Z$()
  Checksum: 0x4a (PASS)
  Pause length: 1000 ms

--= Block #9 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 4 bytes
  Datablock length: 2
  Checksum: 0xfc (PASS)
  Pause length: 1000 ms

--= Block #10 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 5 bytes
  Datablock length: 3
  Checksum: 0x0a (PASS)
  Pause length: 1000 ms

--= Block #11 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 3 bytes
  Datablock length: 1
  Checksum: 0x43 (PASS)
  Pause length: 1000 ms

--= Block #12 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 3 bytes
  Datablock length: 1
  Checksum: 0x00 (PASS)
  Pause length: 1000 ms

Total tape duration: <...>
