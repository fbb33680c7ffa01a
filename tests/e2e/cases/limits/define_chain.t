# Every define-substitution step that replaced something is followed by a
# step over its whole result, and counts that result: a short line that a
# chain of defines turns into a long one is counted at its real size.
args: --nologo --tarvex-mode main.asm
exit: 2
=== file main.asm
 define d0 x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x 
 define d1 d0
 define d2 d1
 define d3 d2
 define d4 d3
 define d5 d4
 define d6 d5
 define d7 d6
 define d8 d7
 define d9 d8
 define d10 d9
 define d11 d10
 define d12 d11
 define d13 d12
 define d14 d13
 define d15 d14
 define d16 d15
 define d17 d16
 define d18 d17
 dup 1000000
 nop d18
 edup
=== stderr
main.asm(21):: error: Over 67108864 characters of source, macros and repeat blocks in one pass
