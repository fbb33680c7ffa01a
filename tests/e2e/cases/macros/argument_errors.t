# Too few arguments, an unterminated <...> and text where a comma must follow
# fail the call; surplus text after the last argument is reported and then
# assembled as the rest of the calling line (the nop). Both are reported from
# pass 2 on.
args: --nologo --raw=out.bin main.asm
exit: 2
=== file main.asm
 MACRO m a, b
 db a, b
 ENDM
 m 1
 m 1, 2, nop
 m <1, 2
 m <1> 2
 m 3, 4
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (4 errors).
Pass 3 complete (8 errors).
Pass 4 complete.
Errors: 12, warnings: 0, compiled: 11 lines, work time: <TIME> seconds.
=== stderr
main.asm(4):: error: Not enough arguments for macro: m
main.asm(5):: error: Too many arguments for macro: m
main.asm(6):: error: Not enough arguments for macro: m
main.asm(7):: error: Not enough arguments for macro: m
main.asm(4):: error: Not enough arguments for macro: m
main.asm(5):: error: Too many arguments for macro: m
main.asm(6):: error: Not enough arguments for macro: m
main.asm(7):: error: Not enough arguments for macro: m
error: Not enough arguments for macro: m
error: Too many arguments for macro: m
error: Not enough arguments for macro: m
error: Not enough arguments for macro: m
=== out out.bin hex
01 02 00   ; m 1, 2, nop
03 04      ; m 3, 4
