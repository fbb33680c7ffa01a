# TAPEND without TAPOUT, a second TAPOUT while one is open, a TAPOUT without
# a file name or with a bad flag, and a TAPOUT never closed (reported at its
# own line, here in an included file) are errors, and no block reaches the
# tape. A refused TAPOUT still opens its block, so that its TAPEND is no
# second error.
exit: 2
=== file t.tap hex
03 00 FF AA 55
=== file open.asm
 nop
 tapout "t.tap"
 db 2
=== file main.asm
 tapend
 tapout "t.tap",300
 db 1
 tapout "t.tap"
 tapend
 tapout
 tapend
 tapout "t.tap",1+
 tapend
 include "open.asm"
=== stdout
@passes 0 0 6
Errors: 12, warnings: 0, compiled: 15 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: error: [TAPEND] TAPEND without TAPOUT
main.asm(2):: error: [TAPOUT] Flag byte must be in range 0..255: tapout "t.tap",300
main.asm(4):: error: [TAPOUT] Block of the previous TAPOUT not closed by TAPEND: tapout "t.tap"
main.asm(6):: error: [TAPOUT] Syntax error. No parameters: tapout
main.asm(8):: error: [TAPOUT] Syntax error: tapout "t.tap",1+
open.asm(2):: error: [TAPOUT] Block not closed by TAPEND
error: [TAPEND] TAPEND without TAPOUT
error: [TAPOUT] Flag byte must be in range 0..255: tapout "t.tap",300
error: [TAPOUT] Block of the previous TAPOUT not closed by TAPEND: tapout "t.tap"
error: [TAPOUT] Syntax error. No parameters: tapout
error: [TAPOUT] Syntax error: tapout "t.tap",1+
error: [TAPOUT] Block not closed by TAPEND
=== out t.tap
03 00 FF AA 55
