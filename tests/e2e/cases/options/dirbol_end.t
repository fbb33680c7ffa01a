# With --dirbol, END in the first column ends the assembly, while .end and
# .END there are labels, not END.
args: --nologo --dirbol main.asm
exit: 2
=== file main.asm
.end
.END
 frob
END
 never
=== stdout
@passes 0 0 1
Errors: 2, warnings: 0, compiled: 4 lines, work time: <TIME> seconds.
=== stderr
main.asm(3):: error: Unrecognized instruction: frob
error: Unrecognized instruction: frob
