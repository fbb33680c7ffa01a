# ASSERT takes a message after a comma, in double or single quotes; a failed
# assertion reports the expression and then the message, in pass 3. Without
# a message the report is as before, and text after the comma that is no
# complete quoted message is unexpected, as before.
args: --nologo main.asm
exit: 2
=== file main.asm
x equ 7
 ASSERT x < 5, "x too big; keep it small"
 ASSERT x > 5 , 'x big enough'
 ASSERT 0
 ASSERT 0, 'single'
 ASSERT 0,
 ASSERT 0, x
 ASSERT 0, "open
 ASSERT 0, "m" junk
=== stdout
@passes 0 0 11
Errors: 15, warnings: 0, compiled: 10 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: [ASSERT] Assertion failed: x < 5: x too big; keep it small
main.asm(4):: error: [ASSERT] Assertion failed: 0
main.asm(5):: error: [ASSERT] Assertion failed: 0: single
main.asm(6):: error: [ASSERT] Assertion failed: 0
main.asm(6):: error: Unexpected: ,
main.asm(7):: error: [ASSERT] Assertion failed: 0
main.asm(7):: error: Unexpected: , x
main.asm(8):: error: [ASSERT] Assertion failed: 0
main.asm(8):: error: Unexpected: , "open
main.asm(9):: error: [ASSERT] Assertion failed: 0: m
main.asm(9):: error: Unexpected: junk
error: Unexpected: ,
error: Unexpected: , x
error: Unexpected: , "open
error: Unexpected: junk
