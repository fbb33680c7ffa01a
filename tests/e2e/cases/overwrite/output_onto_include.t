# An included file is a source too, also when OUTPUT names it by another
# path that leads to the same file.
exit: 4
=== file main.asm
 include "lib/defs.asm"
 output "lib/../lib/defs.asm"
 nop
=== file lib/defs.asm
value equ 5
=== out lib/defs.asm text
value equ 5
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
=== stderr
main.asm(2):: error: Output file is also a source file: lib/../lib/defs.asm
