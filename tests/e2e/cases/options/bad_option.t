# An unrecognised option ends the program with its message and exit status -3;
# nothing else is printed, not even the logo.
args: --lst=out.lst --frob main.asm
exit: -3
=== file main.asm
 frob
=== stderr
Unrecognized option: frob
=== nofile out.lst
