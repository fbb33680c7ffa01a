# Under --msg=none a fatal error is still shown: here the missing include of
# pass 1, after a duplicate label whose error is not shown. Exit status 4.
args: --msg=none main.asm
exit: 4
=== file main.asm
a nop
a nop
 include "missing.asm"
=== stderr
main.asm(3):: error: Error opening file: missing.asm
