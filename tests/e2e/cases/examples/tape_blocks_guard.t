# The example's tape is guarded by __ERRORS__: with a faulty file assembled
# before it, pass 3 has counted an error by the time the guard is read, and
# no tape is written.
args: --nologo --tarvex-mode --syntax=a bad.asm tape_blocks.asm
exit: 2
=== copy tape_blocks.asm examples/tape_blocks.asm
=== file bad.asm
 ld a,(hl
=== stdout
@passes 0 0 1
Errors: 1, warnings: 0, compiled: 297 lines, work time: <TIME> seconds.
=== stderr
bad.asm(1):: error: Illegal instruction:  ld a,(hl
=== nofile tape_blocks.tap
