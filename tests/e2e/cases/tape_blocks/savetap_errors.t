# Every refused typed SAVETAP names the directive and appends nothing: the
# tape keeps its one block. Three operands or more are a typed block, so a
# start followed by more operands lacks its type; a type word alone that
# names no label is a typed block without operands and writes no loader
# tape either. One operand too many is left to the line parser. The last
# line shows that a good block still goes to its tape.
exit: 2
args: --nologo --tarvex-mode main.asm
=== file t.tap hex
03 00 FF AA 55
=== file main.asm
 device zxspectrum48
 savetap "t.tap",binary,"x",0,1
 savetap "t.tap",8000h,1
 savetap "t.tap","x",8000h,1
 savetap "t.tap",code,x,0,1
 savetap "t.tap",code,"x,0,1
 savetap "t.tap",code,"x",0
 savetap "t.tap",code,"x",0,0
 savetap "t.tap",code,"x",0FFFFh,2
 savetap "t.tap",headless,0,0FFFEh
 savetap "t.tap",code,"x",-1,2
 savetap "t.tap",code,"x",0,-2
 savetap "t.tap",code,"x",10000h,2
 savetap "t.tap",basic,"x",0,1,10000h
 savetap "t.tap",code,"x",0,1,0,-1
 savetap "t.tap",numbers,"x",0,1,'1'
 savetap "t.tap",headless,0,1,256
 savetap "t.tap",headless,0,1,255,0
 savetap "t.tap",code,"x",0,1+
 savetap "t.tap",headless
 savetap "ok.tap",headless,0,1
=== stdout
@passes 0 0 20
Errors: 39, warnings: 0, compiled: 22 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: [SAVETAP] Unknown tape block type: savetap "t.tap",binary,"x",0,1
main.asm(3):: error: [SAVETAP] Tape block type expected: savetap "t.tap",8000h,1
main.asm(4):: error: [SAVETAP] Tape block type expected: savetap "t.tap","x",8000h,1
main.asm(5):: error: [SAVETAP] Block name expected in quotes: savetap "t.tap",code,x,0,1
main.asm(6):: error: [SAVETAP] Block name expected in quotes: savetap "t.tap",code,"x,0,1
main.asm(7):: error: [SAVETAP] Syntax error. No parameters: savetap "t.tap",code,"x",0
main.asm(8):: error: [SAVETAP] Block length must not be 0: savetap "t.tap",code,"x",0,0
main.asm(9):: error: [SAVETAP] Block reaches beyond FFFFh: savetap "t.tap",code,"x",0FFFFh,2
main.asm(10):: error: [SAVETAP] Block longer than 65533 bytes: savetap "t.tap",headless,0,0FFFEh
main.asm(11):: error: [SAVETAP] Negative values are not allowed: savetap "t.tap",code,"x",-1,2
main.asm(12):: error: [SAVETAP] Negative values are not allowed: savetap "t.tap",code,"x",0,-2
main.asm(13):: error: [SAVETAP] Values more than FFFFh are not allowed: savetap "t.tap",code,"x",10000h,2
main.asm(14):: error: [SAVETAP] Values more than FFFFh are not allowed: savetap "t.tap",basic,"x",0,1,10000h
main.asm(15):: error: [SAVETAP] Negative values are not allowed: savetap "t.tap",code,"x",0,1,0,-1
main.asm(16):: error: [SAVETAP] Array name must be a letter: savetap "t.tap",numbers,"x",0,1,'1'
main.asm(17):: error: [SAVETAP] Flag byte must be in range 0..255: savetap "t.tap",headless,0,1,256
main.asm(18):: error: Unexpected: ,0
main.asm(19):: error: [SAVETAP] Syntax error: savetap "t.tap",code,"x",0,1+
main.asm(20):: error: Label not found: headless
main.asm(20):: error: [SAVETAP] Syntax error. No parameters: savetap "t.tap",headless
error: [SAVETAP] Unknown tape block type: savetap "t.tap",binary,"x",0,1
error: [SAVETAP] Tape block type expected: savetap "t.tap",8000h,1
error: [SAVETAP] Tape block type expected: savetap "t.tap","x",8000h,1
error: [SAVETAP] Block name expected in quotes: savetap "t.tap",code,x,0,1
error: [SAVETAP] Block name expected in quotes: savetap "t.tap",code,"x,0,1
error: [SAVETAP] Syntax error. No parameters: savetap "t.tap",code,"x",0
error: [SAVETAP] Block length must not be 0: savetap "t.tap",code,"x",0,0
error: [SAVETAP] Block reaches beyond FFFFh: savetap "t.tap",code,"x",0FFFFh,2
error: [SAVETAP] Block longer than 65533 bytes: savetap "t.tap",headless,0,0FFFEh
error: [SAVETAP] Negative values are not allowed: savetap "t.tap",code,"x",-1,2
error: [SAVETAP] Negative values are not allowed: savetap "t.tap",code,"x",0,-2
error: [SAVETAP] Values more than FFFFh are not allowed: savetap "t.tap",code,"x",10000h,2
error: [SAVETAP] Values more than FFFFh are not allowed: savetap "t.tap",basic,"x",0,1,10000h
error: [SAVETAP] Negative values are not allowed: savetap "t.tap",code,"x",0,1,0,-1
error: [SAVETAP] Array name must be a letter: savetap "t.tap",numbers,"x",0,1,'1'
error: [SAVETAP] Flag byte must be in range 0..255: savetap "t.tap",headless,0,1,256
error: Unexpected: ,0
error: [SAVETAP] Syntax error: savetap "t.tap",code,"x",0,1+
error: [SAVETAP] Syntax error. No parameters: savetap "t.tap",headless
=== out t.tap
03 00 FF AA 55
=== out ok.tap
03 00 FF 00 FF
=== run tzxlist ok.tap
Listing of `ok.tap':

--= Block #0 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 3 bytes
  Datablock length: 1
  Checksum: 0xff (PASS)
  Pause length: 1000 ms

Total tape duration: <...>
