# A file that opens but cannot be read (reading this one fails with an I/O
# error) stops the program like a file that cannot be opened.
args: --nologo /proc/self/mem
exit: 4
=== stderr
/proc/self/mem(0):: error: Error opening file: /proc/self/mem
