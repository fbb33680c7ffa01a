# The listing is created before the includes are known. An existing file
# named by --lst is only rewritten when pass 3 begins, so that an include
# of it found in pass 1 stops the run with the file untouched.
args: --nologo --lst=defs.asm main.asm
exit: 4
=== file main.asm
 nop
 include "defs.asm"
=== file defs.asm
value equ 5
=== out defs.asm text
value equ 5
=== stderr
main.asm(2):: error: Output file is also a source file: defs.asm
