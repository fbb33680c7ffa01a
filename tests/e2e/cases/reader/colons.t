# A colon after a blank separates statements; a colon inside a quotation or a
# comment does not; a colon right after the first word closes a label and the
# rest of the line is its statement. Runs of colons count as one, and every
# statement carries the number of its physical line.
exit: 2
=== file main.asm
 frob1: frob2
lab:frob3:frob4
 frob5 ":",':';x:y
 frob6 a: frob7: : frob8
lab2::frob9
=== stdout
@passes 0 0 9
Errors: 18, warnings: 0, compiled: 6 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: error: Unrecognized instruction: frob1
main.asm(1):: error: Unrecognized instruction: frob2
main.asm(2):: error: Unrecognized instruction: frob3
main.asm(2):: error: Unrecognized instruction: frob4
main.asm(3):: error: Unrecognized instruction: frob5 ":",':'
main.asm(4):: error: Unrecognized instruction: frob6 a
main.asm(4):: error: Unrecognized instruction: frob7
main.asm(4):: error: Unrecognized instruction: frob8
main.asm(5):: error: Unrecognized instruction: frob9
error: Unrecognized instruction: frob1
error: Unrecognized instruction: frob2
error: Unrecognized instruction: frob3
error: Unrecognized instruction: frob4
error: Unrecognized instruction: frob5 ":",':'
error: Unrecognized instruction: frob6 a
error: Unrecognized instruction: frob7
error: Unrecognized instruction: frob8
error: Unrecognized instruction: frob9
