# END, here in an included file, stops reading for the rest of the pass: the
# lines after it, the rest of the including file and the remaining source
# files are not assembled, and the lines up to END are all that is counted.
args: --nologo main.asm other.asm
exit: 2
=== file main.asm
 first
 include inc.asm
 never1
=== file inc.asm
 second
 end
 never2
=== file other.asm
 never3
=== stdout
@passes 0 0 2
Errors: 4, warnings: 0, compiled: 4 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: error: Unrecognized instruction: first
inc.asm(1):: error: Unrecognized instruction: second
error: Unrecognized instruction: first
error: Unrecognized instruction: second
