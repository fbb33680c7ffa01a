# An existing listing file is rewritten from its start when pass 3 begins,
# with the reports of passes 1 and 2 in front and nothing of its old text.
args: --nologo --lst=out.lst main.asm
exit: 2
=== file main.asm
x nop
x nop
=== file out.lst
an old listing that is longer than the new one, so that a missing truncation
would leave this text behind the new lines of the listing
=== out out.lst text
main.asm(2):: error: Duplicate label: x
main.asm(1):: warning: Label has different value in pass 3: previous value 1 not equal 0
1   0000 00          x nop
main.asm(2):: warning: Label has different value in pass 3: previous value 0 not equal 1
2   0001 00          x nop
3   0002             
=== stdout
@passes 1 1 1
Errors: 1, warnings: 2, compiled: 3 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: Duplicate label: x
main.asm(1):: warning: Label has different value in pass 3: previous value 1 not equal 0
main.asm(2):: warning: Label has different value in pass 3: previous value 0 not equal 1
