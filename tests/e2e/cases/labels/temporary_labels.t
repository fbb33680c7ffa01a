# Numbered temporary labels: "1B" finds the nearest 1 on this line or above,
# "1F" the nearest one below this line. Without a later label the value is 0
# and pass 3 reports the digits. "1bh" is a number, not a reference.
exit: 2
=== file main.asm
 output out.bin
1 jr 1B
1 jr 1F
 nop
 nop
1 jr 1B
2 nop
 jr 2B
 jp 1bh
 jr 3F
=== stdout
@passes 0 0 1
Errors: 1, warnings: 0, compiled: 11 lines, work time: <TIME> seconds.
=== stderr
main.asm(10):: error: Local label not found: 3
=== out out.bin
18 FE       ; 1 jr 1B: its own line
18 02       ; 1 jr 1F: the next 1, at 6
00 00
18 FE
00          ; 2 nop, at 8
18 FD       ; jr 2B
C3 1B 00    ; jp 1bh
18 F0       ; jr 3F: no later 3, so 0
