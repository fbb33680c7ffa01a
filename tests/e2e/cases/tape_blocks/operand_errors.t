# An operand that draws an error of its own, such as an unknown escape in the
# name or a label that is not found, appends nothing, for SAVETAP as for
# TAPOUT; the good block after them is the only one on the tape.
exit: 2
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum48
 savetap "t.tap",code,"a\qb",0,1
 savetap "t.tap",code,"x",typo,1
 tapout "t.tap",typo
 nop
 tapend
 savetap "t.tap",headless,0,1
=== stdout
@passes 0 1 4
Errors: 5, warnings: 0, compiled: 8 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: Unknown escape: qb",0,1
main.asm(2):: error: Unknown escape: qb",0,1
main.asm(3):: error: Label not found: typo
main.asm(4):: error: Label not found: typo
error: Unknown escape: qb",0,1
=== out t.tap
03 00 FF 00 FF
=== run tzxlist t.tap
Listing of `t.tap':

--= Block #0 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 3 bytes
  Datablock length: 1
  Checksum: 0xff (PASS)
  Pause length: 1000 ms

Total tape duration: <...>
