# ASSERT checks its value in pass 3 and quotes the expression when it is 0.
args: --nologo --raw=out.bin main.asm
exit: 2
=== file main.asm
 ASSERT
 ASSERT 1
 ASSERT 0
 ASSERT 2 > 3 ; why
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
Pass 3 complete (3 errors).
Pass 4 complete.
Errors: 4, warnings: 0, compiled: 5 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: error: [ASSERT] Syntax error
main.asm(3):: error: [ASSERT] Assertion failed: 0
main.asm(4):: error: [ASSERT] Assertion failed: 2 > 3
error: [ASSERT] Syntax error
=== out out.bin hex
