# A name with '\' that is found neither as written nor with '/' is reported
# as written.
args: --nologo main.asm
exit: 4
=== file main.asm
 nop
 include 'sub\none.asm'
=== stderr
main.asm(2):: error: Error opening file: sub\none.asm
