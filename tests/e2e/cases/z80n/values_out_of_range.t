# The byte and word operands of the Next's instructions are range-tested as
# every Z80 byte and word operand is (the LD lines at the end): a value below
# -128 or -32768 draws the warning "Bytes lost" and its low bits are used; a
# value above 255 or 65535 gives its low bits without a message.
args: --nologo --zxnext --raw=out.bin main.asm
=== file main.asm
 test -129
 test 256
 nextreg -200,1
 nextreg 1,-129
 nextreg 300,a
 add hl,-32769
 add de,10000h
 push -32769
 push 12345h
 ld a,-129
 ld a,256
 ld hl,-32769
=== out out.bin
ED 27 7F            ; test -129
ED 27 00            ; test 256
ED 91 38 01         ; nextreg -200,1
ED 91 01 7F         ; nextreg 1,-129
ED 92 2C            ; nextreg 300,a
ED 34 FF 7F         ; add hl,-32769, low byte first
ED 35 00 00         ; add de,10000h
ED 8A 7F FF         ; push -32769, high byte first
ED 8A 23 45         ; push 12345h
3E 7F               ; ld a,-129
3E 00               ; ld a,256
21 FF 7F            ; ld hl,-32769
=== stdout
@passes 0 0 0
Errors: 0, warnings: 21, compiled: 13 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: warning: Bytes lost
main.asm(3):: warning: Bytes lost
main.asm(4):: warning: Bytes lost
main.asm(6):: warning: Bytes lost
main.asm(8):: warning: Bytes lost
main.asm(10):: warning: Bytes lost
main.asm(12):: warning: Bytes lost
main.asm(1):: warning: Bytes lost
main.asm(3):: warning: Bytes lost
main.asm(4):: warning: Bytes lost
main.asm(6):: warning: Bytes lost
main.asm(8):: warning: Bytes lost
main.asm(10):: warning: Bytes lost
main.asm(12):: warning: Bytes lost
warning: Bytes lost
warning: Bytes lost
warning: Bytes lost
warning: Bytes lost
warning: Bytes lost
warning: Bytes lost
warning: Bytes lost
