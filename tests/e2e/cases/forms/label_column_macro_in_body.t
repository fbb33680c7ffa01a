# A header in the label column met while a macro body is replayed stops the
# program, as MACRO does there.
args: --nologo --raw=out.bin main.asm
exit: 2
=== file main.asm
 MACRO outer
inner MACRO a
 ENDM
 outer
=== stderr
main.asm(4):: error: [MACRO] No macro definitions allowed here
