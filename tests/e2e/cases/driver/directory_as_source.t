# A directory is not a source file.
args: --nologo sub
exit: 4
=== file sub/x.asm
 nop
=== stderr
(0):: error: Error opening file: sub
