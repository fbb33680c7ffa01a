# Every way of giving a first-column label its value: EQU (with a colon, a
# leading dot, upper case), DEFL / '=' / .defl, and the field forms '#',
# field and .FIELD that take and advance the MAP counter. A DEFL label may be
# redefined; a reference sees the value of the latest definition above it.
args: --nologo --sym=syms.txt main.asm
=== file main.asm
x equ 5
x2: equ 6
x3 .equ 7
X4 EQU 2*4
y = 1
y1 equ y
y defl 2
y2 equ y
y .defl 3
y=4
y3 equ y
a # 2
b # 1
c field 3
d .field 0
e .FIELD 1
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 17 lines, work time: <TIME> seconds.
=== out syms.txt text
x: equ 0x00000005
x2: equ 0x00000006
x3: equ 0x00000007
X4: equ 0x00000008
y: equ 0x00000004
y1: equ 0x00000001
y2: equ 0x00000002
y3: equ 0x00000004
a: equ 0x00000000
b: equ 0x00000002
c: equ 0x00000003
d: equ 0x00000006
e: equ 0x00000006
