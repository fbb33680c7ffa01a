# With --tarvex-mode a name in angle brackets is looked for in the including
# file's directory first, like a quoted one.
args: --nologo --tarvex-mode main.asm
exit: 2
=== file main.asm
 include "sub/s.asm"
=== file sub/s.asm
 include <t.asm>
=== file sub/t.asm
 t_in_sub
=== file t.asm
 t_in_dot
=== stdout
@passes 0 0 1
Errors: 2, warnings: 0, compiled: 6 lines, work time: <TIME> seconds.
=== stderr
t.asm(1):: error: Unrecognized instruction: t_in_sub
error: Unrecognized instruction: t_in_sub
