# With a device the block holds the same bytes as device memory; a displaced
# jump keeps its assembled address. The block is appended when TAPEND is
# met, so a block saved to the same tape between TAPOUT and TAPEND comes
# first. The bytes may come from an included file.
args: --nologo --tarvex-mode main.asm
=== file part.asm
 db 5
=== file main.asm
 device zxspectrum48
 org 8000h
 tapout "t.tap",0
 ld a,1
 disp 0C000h
 jp $
 ent
 savetap "t.tap",headless,8000h,2,1
 include "part.asm"
 tapend
 savebin "mem.bin",8000h,6
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 14 lines, work time: <TIME> seconds.
=== out t.tap
04 00 01 3E 01 3E                 ; the SAVETAP block, flag 1
08 00 00 3E 01 C3 00 C0 05 39     ; the TAPOUT block, flag 0
=== out mem.bin
3E 01 C3 00 C0 05
=== run tzxlist t.tap
Listing of `t.tap':

--= Block #0 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 4 bytes
  Datablock length: 2
  Checksum: 0x3e (PASS)
  Pause length: 1000 ms

--= Block #1 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 8 bytes
  Datablock length: 6
  Checksum: 0x39 (PASS)
  Pause length: 1000 ms

Total tape duration: <...>
