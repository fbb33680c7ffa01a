# Without a device the directive reports once, in pass 3, and writes nothing;
# its operands are still read.
exit: 2
=== file main.asm
 savetap "plain.tap",-1
=== stdout
@passes 0 0 2
Errors: 3, warnings: 0, compiled: 2 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: error: SAVETAP only allowed in real device emulation mode (See DEVICE)
main.asm(1):: error: [SAVETAP] Negative values are not allowed: savetap "plain.tap",-1
error: [SAVETAP] Negative values are not allowed: savetap "plain.tap",-1
=== nofile plain.tap
