# File names may be written in single quotes, in every directive that takes
# one. A name with '\' that is not found as written is read with '/' in its
# place (INCLUDE, INCBIN, INCHOB, INCTRD). Names of files written are taken
# as written: there a '\' is part of the file name, even where a directory of
# that name exists.
args: --nologo --tarvex-mode main.asm
=== file sub/part.asm
 db 1
=== file sub/data.bin hex
AA BB CC
=== file sub/f.hob hex
66 20 20 20 20 20 20 20 43 00 80 02 00 00 01 78 11 D1 D2
=== file img.trd hex
64 61 74 61 20 20 20 20 43 00 00 02 00 01 00 01
00*4080
E1 E2
00*651262
=== file main.asm
 device zxspectrum48
 org 0x8000
start:
 include 'sub/part.asm'
 include 'sub\part.asm'
 include "sub\part.asm"
 include <sub\part.asm>
 incbin 'sub\data.bin',1,1
 incbin sub\data.bin
 inchob 'sub\f.hob'
 inctrd 'img.trd','data.C'
 output 'out.bin'
 db 7
 savebin 'mem.bin',0x8000,13
 savebin 'sub\w.bin',0x8000,1
 savesna 'snap.sna',0x8000
 savetap 'tape.tap',0x8000
 savehob 'code.$C','code.C',0x8000,2
 emptytrd 'disk.trd'
 savetrd 'disk.trd','code.C',0x8000,2
 labelslist 'labels.txt'
 emptytap 'blocks.tap'
 savetap 'blocks.tap',HEADLESS,0x8000,1
 tapout 'blocks.tap'
 db 9
 tapend
=== out out.bin hex
07 09
=== out blocks.tap hex
03 00 FF 01 FE  ; the headerless block of savetap
03 00 FF 09 F6  ; the block of tapout ... tapend
=== out mem.bin hex
01 01 01 01 BB AA BB CC D1 D2 E1 E2 07
=== out sub\w.bin hex
01
=== nofile sub/w.bin
=== size snap.sna 49179
=== out tape.tap at 0
13 00 00 00   ; a header block of a program: the loader
=== out code.$C at 17
01 01
=== out disk.trd at 0
63 6F 64 65 20 20 20 20 43 00 80 02 00
=== out labels.txt text
02:0000 start
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 35 lines, work time: <TIME> seconds.
