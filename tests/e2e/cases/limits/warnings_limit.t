# Warnings beyond the same number are counted but not shown; one line says
# so, and the run goes on.
args: --nologo --tarvex-mode --max-errors=3 main.asm
=== file main.asm
 .4 undefine foo
=== stdout
@passes 0 0 0
Errors: 0, warnings: 12, compiled: 6 lines, work time: <TIME> seconds.
=== stderr
@repeat 3 main.asm(1):: warning: [UNDEFINE] Identifier not found: foo
main.asm(1):: warning: Too many warnings, the rest are counted but not shown
