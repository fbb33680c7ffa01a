# The scripting interface's file functions follow the directives' rule: a
# file outside the allowed folders stops the run, whether it would be
# created (a snapshot, a disk image) or only looked at (dv.file_exists).
programs: zelmar
args: --nologo --safe main.asm
exit: 4
=== file main.asm
 lua pass1
  print(dv.file_exists("main.asm"))
  print(dv.file_exists("/etc/passwd"))
 endlua
=== stdout
true
=== stderr
main.asm(4):: error: File outside the source and include folders (--safe): /etc/passwd
