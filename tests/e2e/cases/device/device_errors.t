# The messages of DEVICE, SLOT, PAGE and ORG under a device. A refused
# DEVICE leaves plain mode; an operand that is no name stays on the line.
# A missing ORG address quotes the rest of the line, a missing page does not.
args: --nologo --tarvex-mode main.asm
exit: 2
=== file main.asm
 device ZxSpectrum48
 device 48
 device
 device zxspectrum128
 slot 4
 slot -1
 page 8
 page -1
 slot
 page
 org 0xC000,8
 org 0xC000,-1
 org 0xC000,
 device zxspectrum1024
 page 64
 org
=== stdout
@passes 0 3 18
Errors: 33, warnings: 0, compiled: 17 lines, work time: <TIME> seconds.
=== stderr
main.asm(6):: error: [SLOT] Negative slot number are not allowed: 
main.asm(8):: error: [PAGE] Negative page number are not allowed: 
main.asm(12):: error: [ORG] Negative page number are not allowed: 
main.asm(1):: error: [DEVICE] Invalid parameter
main.asm(2):: error: [DEVICE] Syntax error
main.asm(2):: error: Unexpected: 48
main.asm(3):: error: [DEVICE] Invalid parameter
main.asm(5):: error: [SLOT] Slot number must be in range 0..3
main.asm(6):: error: [SLOT] Negative slot number are not allowed: 
main.asm(7):: error: [PAGE] Page number must be in range 0..7
main.asm(8):: error: [PAGE] Negative page number are not allowed: 
main.asm(9):: error: Syntax error
main.asm(10):: error: Syntax error
main.asm(11):: error: [ORG] Page number must be in range 0..7
main.asm(12):: error: [ORG] Negative page number are not allowed: 
main.asm(13):: error: [ORG] Syntax error
main.asm(15):: error: [PAGE] Page number must be in range 0..63
main.asm(16):: error: [ORG] Syntax error: 
error: [DEVICE] Invalid parameter
error: [DEVICE] Syntax error
error: Unexpected: 48
error: [DEVICE] Invalid parameter
error: [SLOT] Slot number must be in range 0..3
error: [SLOT] Negative slot number are not allowed: 
error: [PAGE] Page number must be in range 0..7
error: [PAGE] Negative page number are not allowed: 
error: Syntax error
error: Syntax error
error: [ORG] Page number must be in range 0..7
error: [ORG] Negative page number are not allowed: 
error: [ORG] Syntax error
error: [PAGE] Page number must be in range 0..63
error: [ORG] Syntax error: 
