# Under --msg=war the "Executing" line of SHELLEXEC goes with the pass lines;
# what the command itself prints is its own and is not filtered.
args: --tarvex-mode --msg=war main.asm
=== file main.asm
 SHELLEXEC "echo", "hello world"
=== stdout
hello world
