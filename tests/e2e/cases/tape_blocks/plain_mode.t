# The typed SAVETAP needs a device: without one it reports once, in pass 3,
# still checks its operands and appends nothing. EMPTYTAP needs none, and
# both exist in the base dialect.
exit: 2
=== file main.asm
 emptytap "t.tap"
 savetap "t.tap",code,"x",0,1
 savetap "t.tap",code,"x",0,0
=== stdout
@passes 0 0 3
Errors: 4, warnings: 0, compiled: 4 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: SAVETAP only allowed in real device emulation mode (See DEVICE)
main.asm(3):: error: SAVETAP only allowed in real device emulation mode (See DEVICE)
main.asm(3):: error: [SAVETAP] Block length must not be 0: savetap "t.tap",code,"x",0,0
error: [SAVETAP] Block length must not be 0: savetap "t.tap",code,"x",0,0
=== size t.tap 0
