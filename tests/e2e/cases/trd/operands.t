# The operand checks of SAVETRD and SAVEHOB: a doubled or missing comma, a
# start beyond FFFFh, a negative length or autostart and an unreadable value
# are refused in pass 3 (and repeated in pass 4); the image stays empty.
# A length above 10000h passes the directive but not the image writer, which
# reports it in pass 3 only; EMPTYTRD refuses an empty name, in pass 3 only.
exit: 2
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum48
 emptytrd "disk.trd"
 savetrd "disk.trd",,8000h
 savetrd "disk.trd","a.C"
 savetrd "disk.trd","a.C",10000h
 savetrd "disk.trd","a.C",8000h,-1
 savetrd "disk.trd","a.C",8000h,1,-1
 savetrd "disk.trd","a.C",(
 savehob "f.hob","f.C",10000h
 savehob "f.hob","f.C",8000h,-1
 savetrd "disk.trd","a.C",8000h,20000h
 emptytrd ""
=== stdout
@passes 0 0 11
Errors: 20, warnings: 0, compiled: 13 lines, work time: <TIME> seconds.
=== stderr
main.asm(3):: error: [SAVETRD] Syntax error. No parameters: savetrd "disk.trd",,8000h
main.asm(3):: error: Unexpected: 8000h
main.asm(4):: error: [SAVETRD] Syntax error. No parameters: savetrd "disk.trd","a.C"
main.asm(5):: error: [SAVETRD] Values more than 0FFFFh are not allowed: savetrd "disk.trd","a.C",10000h
main.asm(6):: error: [SAVETRD] Negative values are not allowed: savetrd "disk.trd","a.C",8000h,-1
main.asm(7):: error: [SAVETRD] Negative values are not allowed: savetrd "disk.trd","a.C",8000h,1,-1
main.asm(8):: error: [SAVETRD] Syntax error: savetrd "disk.trd","a.C",(
main.asm(9):: error: [SAVEHOB] Values more than FFFFh are not allowed: savehob "f.hob","f.C",10000h
main.asm(10):: error: [SAVEHOB] Negative values are not allowed: savehob "f.hob","f.C",8000h,-1
main.asm(11):: error: zx.trdimage_addfile: length more than 10000h are not allowed: savetrd "disk.trd","a.C",8000h,20000h
main.asm(12):: error: [EMPTYTRD] Syntax error: emptytrd ""
error: [SAVETRD] Syntax error. No parameters: savetrd "disk.trd",,8000h
error: Unexpected: 8000h
error: [SAVETRD] Syntax error. No parameters: savetrd "disk.trd","a.C"
error: [SAVETRD] Values more than 0FFFFh are not allowed: savetrd "disk.trd","a.C",10000h
error: [SAVETRD] Negative values are not allowed: savetrd "disk.trd","a.C",8000h,-1
error: [SAVETRD] Negative values are not allowed: savetrd "disk.trd","a.C",8000h,1,-1
error: [SAVETRD] Syntax error: savetrd "disk.trd","a.C",(
error: [SAVEHOB] Values more than FFFFh are not allowed: savehob "f.hob","f.C",10000h
error: [SAVEHOB] Negative values are not allowed: savehob "f.hob","f.C",8000h,-1
=== out disk.trd at 0
00
=== out disk.trd at 0x8E1
00 01 16 00 F0 09
=== nofile f.hob
