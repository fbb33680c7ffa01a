# A macro that calls itself without end stops at the expansion depth limit
# with a message instead of exhausting the stack.
args: --nologo --raw=out.bin main.asm
exit: 2
=== file main.asm
 MACRO m
 m
 ENDM
 m
=== stderr
main.asm(4):: error: Over 128 macro expansions or repeat blocks nested: m
