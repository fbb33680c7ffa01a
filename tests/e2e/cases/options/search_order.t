# The file search: a quoted name is looked for in the including file's
# directory first, then in ".", then in the include directories in the order
# given; a name in angle brackets in ".", the include directories, and only
# then in the including file's directory.
args: --nologo --inc=a --inc=b main.asm
exit: 2
=== file main.asm
 include "sub/s.asm"
 include <x.asm>
 include <y.asm>
=== file sub/s.asm
 include "t.asm"
 include <t.asm>
 include <u.asm>
=== file sub/t.asm
 t_in_sub
=== file t.asm
 t_in_dot
=== file sub/u.asm
 u_in_sub
=== file a/x.asm
 x_in_a
=== file b/x.asm
 x_in_b
=== file y.asm
 y_in_dot
=== file a/y.asm
 y_in_a
=== stdout
@passes 0 0 5
Errors: 10, warnings: 0, compiled: 18 lines, work time: <TIME> seconds.
=== stderr
t.asm(1):: error: Unrecognized instruction: t_in_sub
t.asm(1):: error: Unrecognized instruction: t_in_dot
u.asm(1):: error: Unrecognized instruction: u_in_sub
x.asm(1):: error: Unrecognized instruction: x_in_a
y.asm(1):: error: Unrecognized instruction: y_in_dot
error: Unrecognized instruction: t_in_sub
error: Unrecognized instruction: t_in_dot
error: Unrecognized instruction: u_in_sub
error: Unrecognized instruction: x_in_a
error: Unrecognized instruction: y_in_dot
