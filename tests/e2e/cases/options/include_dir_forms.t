# -I<path>, -i<path>, --inc=<path> and --I<path> all add an include directory.
args: --nologo -Ia -ib --inc=c --Id main.asm
exit: 2
=== file main.asm
 include "one.asm"
 include "two.asm"
 include "three.asm"
 include "four.asm"
=== file a/one.asm
 in_a
=== file b/two.asm
 in_b
=== file c/three.asm
 in_c
=== file d/four.asm
 in_d
=== stdout
@passes 0 0 4
Errors: 8, warnings: 0, compiled: 13 lines, work time: <TIME> seconds.
=== stderr
one.asm(1):: error: Unrecognized instruction: in_a
two.asm(1):: error: Unrecognized instruction: in_b
three.asm(1):: error: Unrecognized instruction: in_c
four.asm(1):: error: Unrecognized instruction: in_d
error: Unrecognized instruction: in_a
error: Unrecognized instruction: in_b
error: Unrecognized instruction: in_c
error: Unrecognized instruction: in_d
