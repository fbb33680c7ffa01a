# Without --zxnext the Next's forms are what they are today: unknown words,
# and for ADD, PUSH and JP the Z80's errors.
args: --nologo --raw=out.bin main.asm
exit: 2
=== file main.asm
 swapnib
 mirror a
 test 5
 nextreg 7,a
 mul d,e
 add hl,a
 add de,1234h
 push 1234h
 push bc,1234h
 jp (c)
 break
=== out out.bin
C5                  ; push bc, before the unexpected 1234h
C3 00 00            ; jp (c): C consumed, no target after it
=== stdout
@passes 0 0 12
Errors: 24, warnings: 0, compiled: 12 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: error: Unrecognized instruction: swapnib
main.asm(2):: error: Unrecognized instruction: mirror a
main.asm(3):: error: Unrecognized instruction: test 5
main.asm(4):: error: Unrecognized instruction: nextreg 7,a
main.asm(5):: error: Unrecognized instruction: mul d,e
main.asm(6):: error: Illegal instruction:  add hl,a
main.asm(7):: error: Illegal instruction:  add de,1234h
main.asm(8):: error: Illegal instruction:  push 1234h
main.asm(9):: error: Unexpected: 1234h
main.asm(10):: error: Syntax error: )
main.asm(10):: error: Unexpected: )
main.asm(11):: error: Unrecognized instruction: break
error: Unrecognized instruction: swapnib
error: Unrecognized instruction: mirror a
error: Unrecognized instruction: test 5
error: Unrecognized instruction: nextreg 7,a
error: Unrecognized instruction: mul d,e
error: Illegal instruction:  add hl,a
error: Illegal instruction:  add de,1234h
error: Illegal instruction:  push 1234h
error: Unexpected: 1234h
error: Syntax error: )
error: Unexpected: )
error: Unrecognized instruction: break
