# Sources are read in 4096-byte chunks. A CR LF pair split between two chunks
# is one line end, and an included file that needs several chunks of its own
# leaves the including file's chunk intact.
exit: 2
=== file main.asm hex
3B 20*2042 0A                  ; line 1: comment, bytes 0..2043
3B 20*2043 0A                  ; line 2: comment, bytes 2044..4088
20 66 72 6F 62 31 0D           ; line 3: " frob1", its CR is byte 4095
0A                             ; the LF is the first byte of the second chunk
20 69 6E 63 6C 75 64 65 20 69 6E 63 2E 61 73 6D 0A   ; line 4: " include inc.asm"
20 66 72 6F 62 32 0A           ; line 5: " frob2"
=== file inc.asm hex
3B 20*2000 0A                  ; lines 1 to 3: comments, 6006 bytes in all
3B 20*2000 0A
3B 20*2000 0A
20 64 65 65 70 0A              ; line 4: " deep"
=== stdout
@passes 0 0 3
Errors: 6, warnings: 0, compiled: 11 lines, work time: <TIME> seconds.
=== stderr
main.asm(3):: error: Unrecognized instruction: frob1
inc.asm(4):: error: Unrecognized instruction: deep
main.asm(5):: error: Unrecognized instruction: frob2
error: Unrecognized instruction: frob1
error: Unrecognized instruction: deep
error: Unrecognized instruction: frob2
