# The messages of SAVEBIN; each ends the directive without writing, and
# what is left of the line goes to the line parser.
args: --nologo --tarvex-mode main.asm
exit: 2
=== file main.asm
 device ZXSPECTRUM48
 savebin "a.bin"
 savebin "a.bin",,1
 savebin "a.bin",0x10000
 savebin "a.bin",-1
 savebin "a.bin",0,-1
 savebin "a.bin",2z
 savebin "a.bin",0,2z
=== nofile a.bin
=== stdout
@passes 0 0 10
Errors: 20, warnings: 0, compiled: 9 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: [SAVEBIN] Syntax error. No parameters: savebin "a.bin"
main.asm(3):: error: [SAVEBIN] Syntax error. No parameters: savebin "a.bin",,1
main.asm(3):: error: Unexpected: 1
main.asm(4):: error: [SAVEBIN] Values more than FFFFh are not allowed: savebin "a.bin",0x10000
main.asm(5):: error: [SAVEBIN] Values less than 0000h are not allowed: savebin "a.bin",-1
main.asm(6):: error: [SAVEBIN] Negative values are not allowed: savebin "a.bin",0,-1
main.asm(7):: error: [SAVEBIN] Syntax error: savebin "a.bin",2z
main.asm(7):: error: Unexpected: 2z
main.asm(8):: error: [SAVEBIN] Syntax error: savebin "a.bin",0,2z
main.asm(8):: error: Unexpected: 2z
error: [SAVEBIN] Syntax error. No parameters: savebin "a.bin"
error: [SAVEBIN] Syntax error. No parameters: savebin "a.bin",,1
error: Unexpected: 1
error: [SAVEBIN] Values more than FFFFh are not allowed: savebin "a.bin",0x10000
error: [SAVEBIN] Values less than 0000h are not allowed: savebin "a.bin",-1
error: [SAVEBIN] Negative values are not allowed: savebin "a.bin",0,-1
error: [SAVEBIN] Syntax error: savebin "a.bin",2z
error: Unexpected: 2z
error: [SAVEBIN] Syntax error: savebin "a.bin",0,2z
error: Unexpected: 2z
