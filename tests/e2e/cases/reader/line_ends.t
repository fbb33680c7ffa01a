# LF, CR, CR LF and LF CR each end one line; LF LF and CR CR are two line ends,
# and so is CR LF CR LF (one empty line in between). The last line needs no end.
exit: 2
=== file main.asm hex
20 6C 66 0A                ; " lf" LF                 line 1
20 63 72 0D                ; " cr" CR                 line 2
20 63 72 6C 66 0D 0A       ; " crlf" CR LF            line 3
20 6C 66 63 72 0A 0D       ; " lfcr" LF CR            line 4
20 62 6C 61 6E 6B 0D 0A    ; " blank" CR LF           line 5
0D 0A                      ; empty line               line 6
20 6C 66 6C 66 0A 0A       ; " lflf" LF, empty LF     lines 7, 8
20 63 72 63 72 0D 0D       ; " crcr" CR, empty CR     lines 9, 10
20 6C 61 73 74             ; " last" at the end       line 11
=== stdout
@passes 0 0 8
Errors: 16, warnings: 0, compiled: 11 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: error: Unrecognized instruction: lf
main.asm(2):: error: Unrecognized instruction: cr
main.asm(3):: error: Unrecognized instruction: crlf
main.asm(4):: error: Unrecognized instruction: lfcr
main.asm(5):: error: Unrecognized instruction: blank
main.asm(7):: error: Unrecognized instruction: lflf
main.asm(9):: error: Unrecognized instruction: crcr
main.asm(11):: error: Unrecognized instruction: last
error: Unrecognized instruction: lf
error: Unrecognized instruction: cr
error: Unrecognized instruction: crlf
error: Unrecognized instruction: lfcr
error: Unrecognized instruction: blank
error: Unrecognized instruction: lflf
error: Unrecognized instruction: crcr
error: Unrecognized instruction: last
