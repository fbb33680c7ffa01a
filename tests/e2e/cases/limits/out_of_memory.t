# 20,000 nested repeat blocks record ever more lines; with the address space
# limited, memory runs out and the run ends with the fatal report of
# exhausted memory (exit status -1) instead of an abort. Where it runs out
# depends on the build.
args: --nologo --tarvex-mode main.asm
limit-as: 134217728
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
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
 dup 1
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
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
 edup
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
