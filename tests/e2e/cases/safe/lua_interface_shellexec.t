# The script's own dv.shellexec follows SHELLEXEC: under --safe the run stops
# before the command starts.
programs: zelmar
args: --nologo --safe main.asm
exit: 4
=== file main.asm
 nop
 lua pass1
  dv.shellexec("touch made.txt")
 endlua
=== stderr
main.asm(4):: error: dv.shellexec: not allowed with --safe: touch made.txt
=== nofile made.txt
