# A directive is known in lower case and in upper case, each with or without
# a leading dot; mixed case is not a directive.
exit: 2
=== file data.bin hex
01
=== file main.asm
 output "out.bin"
 incbin "data.bin"
 INCBIN "data.bin"
 .incbin "data.bin"
 .INCBIN "data.bin"
 Incbin "data.bin"
 .InCbin "data.bin"
=== out out.bin
01 01 01 01
=== stdout
@passes 0 0 2
Errors: 4, warnings: 0, compiled: 8 lines, work time: <TIME> seconds.
=== stderr
main.asm(6):: error: Unrecognized instruction: Incbin "data.bin"
main.asm(7):: error: Unrecognized instruction: .InCbin "data.bin"
error: Unrecognized instruction: Incbin "data.bin"
error: Unrecognized instruction: .InCbin "data.bin"
