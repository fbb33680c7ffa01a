# A file named by its absolute path outside the allowed folders is refused
# before it is read: none of its lines reach the messages.
args: --nologo --safe main.asm
exit: 4
=== file main.asm
 include "/etc/passwd"
=== stderr
main.asm(1):: error: File outside the source and include folders (--safe): /etc/passwd
