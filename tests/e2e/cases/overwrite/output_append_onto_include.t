# OUTPUT in append mode, which opens the existing file instead of creating
# it, is refused onto an included file as a truncating OUTPUT is: nothing is
# added to the include.
exit: 4
=== file main.asm
 include "defs.asm"
 output "defs.asm",a
 nop
=== file defs.asm
value equ 5
=== out defs.asm text
value equ 5
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
=== stderr
main.asm(2):: error: Output file is also a source file: defs.asm
