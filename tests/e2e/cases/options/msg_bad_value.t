# The --msg levels are compared exactly, as the CPU names are: "ALL" is no
# level. A missing level is refused too; nothing is assembled.
args: main.asm --msg=ALL
exit: -3
=== file main.asm
 nop
=== stderr
Invalid value in --msg=ALL
