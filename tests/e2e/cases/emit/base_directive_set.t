# Without --tarvex-mode and --kelvo-mode the words of the extended and the
# alternative directive sets are no directives: each goes to the instruction
# encoder, which does not know it either.
exit: 2
=== file main.asm
 display
 inchob
 inctrd
 shellexec
 ifn
 ifused
 ifnused
 undefine
 defarray
 rept
 dup
 disp
 phase
 ent
 unphase
 dephase
 page
 slot
 encoding
 labelslist
 edup
 endr
 device
 cond
 endc
=== stdout
@passes 0 0 25
Errors: 50, warnings: 0, compiled: 26 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: error: Unrecognized instruction: display
main.asm(2):: error: Unrecognized instruction: inchob
main.asm(3):: error: Unrecognized instruction: inctrd
main.asm(4):: error: Unrecognized instruction: shellexec
main.asm(5):: error: Unrecognized instruction: ifn
main.asm(6):: error: Unrecognized instruction: ifused
main.asm(7):: error: Unrecognized instruction: ifnused
main.asm(8):: error: Unrecognized instruction: undefine
main.asm(9):: error: Unrecognized instruction: defarray
main.asm(10):: error: Unrecognized instruction: rept
main.asm(11):: error: Unrecognized instruction: dup
main.asm(12):: error: Unrecognized instruction: disp
main.asm(13):: error: Unrecognized instruction: phase
main.asm(14):: error: Unrecognized instruction: ent
main.asm(15):: error: Unrecognized instruction: unphase
main.asm(16):: error: Unrecognized instruction: dephase
main.asm(17):: error: Unrecognized instruction: page
main.asm(18):: error: Unrecognized instruction: slot
main.asm(19):: error: Unrecognized instruction: encoding
main.asm(20):: error: Unrecognized instruction: labelslist
main.asm(21):: error: Unrecognized instruction: edup
main.asm(22):: error: Unrecognized instruction: endr
main.asm(23):: error: Unrecognized instruction: device
main.asm(24):: error: Unrecognized instruction: cond
main.asm(25):: error: Unrecognized instruction: endc
error: Unrecognized instruction: display
error: Unrecognized instruction: inchob
error: Unrecognized instruction: inctrd
error: Unrecognized instruction: shellexec
error: Unrecognized instruction: ifn
error: Unrecognized instruction: ifused
error: Unrecognized instruction: ifnused
error: Unrecognized instruction: undefine
error: Unrecognized instruction: defarray
error: Unrecognized instruction: rept
error: Unrecognized instruction: dup
error: Unrecognized instruction: disp
error: Unrecognized instruction: phase
error: Unrecognized instruction: ent
error: Unrecognized instruction: unphase
error: Unrecognized instruction: dephase
error: Unrecognized instruction: page
error: Unrecognized instruction: slot
error: Unrecognized instruction: encoding
error: Unrecognized instruction: labelslist
error: Unrecognized instruction: edup
error: Unrecognized instruction: endr
error: Unrecognized instruction: device
error: Unrecognized instruction: cond
error: Unrecognized instruction: endc
