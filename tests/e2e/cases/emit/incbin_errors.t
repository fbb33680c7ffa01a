# Negative or unreadable offsets and lengths include nothing; an unreadable
# one stays on the line for the line parser.
exit: 2
=== file data.bin hex
01 02 03 04
=== file main.asm
 output "out.bin"
 incbin "data.bin",-1
 incbin "data.bin",0,-5
 incbin "data.bin",2z
 incbin "data.bin",,2z
 incbin "data.bin",3
=== out out.bin
04
=== stdout
@passes 0 2 8
Errors: 14, warnings: 0, compiled: 7 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: [INCBIN] Negative values are not allowed: incbin "data.bin",-1
main.asm(3):: error: [INCBIN] Negative values are not allowed: incbin "data.bin",0,-5
main.asm(2):: error: [INCBIN] Negative values are not allowed: incbin "data.bin",-1
main.asm(3):: error: [INCBIN] Negative values are not allowed: incbin "data.bin",0,-5
main.asm(4):: error: [INCBIN] Syntax error: incbin "data.bin",2z
main.asm(4):: error: Unexpected: 2z
main.asm(5):: error: [INCBIN] Syntax error: incbin "data.bin",,2z
main.asm(5):: error: Unexpected: 2z
error: [INCBIN] Negative values are not allowed: incbin "data.bin",-1
error: [INCBIN] Negative values are not allowed: incbin "data.bin",0,-5
error: [INCBIN] Syntax error: incbin "data.bin",2z
error: Unexpected: 2z
error: [INCBIN] Syntax error: incbin "data.bin",,2z
error: Unexpected: 2z
