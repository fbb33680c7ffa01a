# A conditional block written on one physical line: the IF reads its block
# statement by statement from the rest of that line, and the statement after
# ENDIF is assembled as usual. The lines after it keep their numbers.
# Compiled lines: 4 (the last one empty) and db 1 and db 5, which the
# conditionals assemble themselves.
args: --nologo --raw=out.bin main.asm
exit: 2
=== file main.asm
 if 1 : db 1 : else : db 3 : endif : db 2
 if 0 : db 4 : else : db 5 : endif : db 6
 frob
=== stdout
@passes 0 0 1
Errors: 2, warnings: 0, compiled: 6 lines, work time: <TIME> seconds.
=== stderr
main.asm(3):: error: Unrecognized instruction: frob
error: Unrecognized instruction: frob
=== out out.bin hex
01 02 05 06
