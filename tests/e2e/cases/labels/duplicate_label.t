# An ordinary label defined twice is a duplicate in pass 1 only. Pass 2
# re-values it at each definition, so pass 3 finds the value of the second
# definition at the first one and warns at both, giving the stored and the
# new value; the dump ends with the last value stored.
exit: 2
args: --nologo --sym=syms.txt main.asm
=== file main.asm
a equ 1
a equ 2
=== stdout
@passes 1 1 1
Errors: 1, warnings: 2, compiled: 3 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: Duplicate label: a
main.asm(1):: warning: Label has different value in pass 3: previous value 2 not equal 1
main.asm(2):: warning: Label has different value in pass 3: previous value 1 not equal 2
=== out syms.txt text
a: equ 0x00000002
