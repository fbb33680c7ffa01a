# Thousands of nested repeat blocks record ever more lines (each replay
# records the blocks inside it again); with the address space limited,
# memory runs out and the run ends with the fatal report of exhausted memory
# (exit status -1) instead of an abort or a crash. Where it runs out depends
# on the build.
args: --nologo --tarvex-mode main.asm
limit-as: 67108864
exit: -1
=== file main.asm
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 nop
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
=== stderr
main.asm(<N>):: error: No enough memory!
