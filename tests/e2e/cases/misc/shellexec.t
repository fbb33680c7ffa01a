# SHELLEXEC runs in pass 3 only: with parameters the program gets them as its
# arguments (quotes group blanks), without them the command goes to the
# shell; a program that cannot be started is reported.
args: --nologo --tarvex-mode main.asm
exit: 2
=== file main.asm
 SHELLEXEC "echo", "hello world"
 SHELLEXEC "printf", "'[%s]\n' a 'b c'"
 SHELLEXEC "echo from-shell >> made.txt"
 SHELLEXEC "no-such-program-for-zelmar", "x"
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
Executing echo hello world
hello world
Executing printf '[%s]\n' a 'b c'
[a]
[b c]
Executing echo from-shell >> made.txt 
Executing no-such-program-for-zelmar x
Pass 3 complete (1 errors).
Pass 4 complete.
Errors: 1, warnings: 0, compiled: 5 lines, work time: <TIME> seconds.
=== stderr
main.asm(4):: error: [SHELLEXEC] Execution of command failed: no-such-program-for-zelmar
=== out made.txt text
from-shell
