# With --zxnext, operands that no Next or Z80 form takes are refused as the
# Z80 instructions refuse theirs: "Illegal instruction" and nothing emitted,
# "[NEXTREG] Comma expected" (as "[ADD] Comma expected") for a missing comma,
# "Operand expected" and 0 for a missing byte. A register, a register in
# brackets or a square bracket is never read as a value (the GNU assembler
# reads "add hl,[5]" as ADD HL,5). In a PUSH list every item that is not a
# register pair is a value. BREAK and EXIT need --zxnext=cspect, and the
# mnemonics are written in one case, as every mnemonic is.
args: --nologo --zxnext --raw=out.bin main.asm
exit: 2
=== file main.asm
 nextreg 7 5
 nextreg 7,b
 nextreg a,5
 nextreg 7,[5]
 test a
 test (hl)
 test
 mul e,d
 bsla de
 bsrf hl,b
 mirror b
 ldix 5
 add hl,b
 add de,sp
 add bc,(hl)
 add hl,[5]
 add de 5
 push b
 push [5]
 push 1234h,junk
 break
 Swapnib
=== out out.bin
ED 27 00            ; line 7, test without its byte
ED 24               ; line 11, mirror; b is left over
ED A4               ; line 12, ldix; 5 is left over
ED 8A 12 34         ; line 20, push 1234h
ED 8A 00 00         ; line 20, push junk
=== stdout
@passes 0 1 23
Errors: 44, warnings: 0, compiled: 23 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: error: [NEXTREG] Comma expected
main.asm(1):: error: [NEXTREG] Comma expected
main.asm(2):: error: Illegal instruction:  nextreg 7,b
main.asm(3):: error: Illegal instruction:  nextreg a,5
main.asm(4):: error: Illegal instruction:  nextreg 7,[5]
main.asm(5):: error: Illegal instruction:  test a
main.asm(6):: error: Illegal instruction:  test (hl)
main.asm(7):: error: Operand expected
main.asm(8):: error: Illegal instruction:  mul e,d
main.asm(9):: error: Illegal instruction:  bsla de
main.asm(10):: error: Illegal instruction:  bsrf hl,b
main.asm(11):: error: Unexpected: b
main.asm(12):: error: Unexpected: 5
main.asm(13):: error: Illegal instruction:  add hl,b
main.asm(14):: error: Illegal instruction:  add de,sp
main.asm(15):: error: Illegal instruction:  add bc,(hl)
main.asm(16):: error: Illegal instruction:  add hl,[5]
main.asm(17):: error: Illegal instruction:  add de 5
main.asm(18):: error: Illegal instruction:  push b
main.asm(19):: error: Illegal instruction:  push [5]
main.asm(20):: error: Label not found: junk
main.asm(21):: error: Unrecognized instruction: break
main.asm(22):: error: Unrecognized instruction: Swapnib
error: [NEXTREG] Comma expected
error: Illegal instruction:  nextreg 7,b
error: Illegal instruction:  nextreg a,5
error: Illegal instruction:  nextreg 7,[5]
error: Illegal instruction:  test a
error: Illegal instruction:  test (hl)
error: Operand expected
error: Illegal instruction:  mul e,d
error: Illegal instruction:  bsla de
error: Illegal instruction:  bsrf hl,b
error: Unexpected: b
error: Unexpected: 5
error: Illegal instruction:  add hl,b
error: Illegal instruction:  add de,sp
error: Illegal instruction:  add bc,(hl)
error: Illegal instruction:  add hl,[5]
error: Illegal instruction:  add de 5
error: Illegal instruction:  push b
error: Illegal instruction:  push [5]
error: Unrecognized instruction: break
error: Unrecognized instruction: Swapnib
