# A device such as /dev/null holds nothing that could be lost: several
# outputs may name it.
args: --nologo --lst=/dev/null --raw=/dev/null --sym=/dev/null main.asm
=== file main.asm
 output "/dev/null"
 nop
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 3 lines, work time: <TIME> seconds.
