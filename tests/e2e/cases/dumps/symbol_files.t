# The symbol file lists every name that starts with a letter (referenced but
# undefined ones with 0); the emulator label file lists defined labels as
# page:offset of the 128 KB layout. An entry removed by UNDEFINE is passed
# over; its name's definition in the next pass gets an entry at the end.
exit: 2
args: --nologo --tarvex-mode --sym=out.sym main.asm
=== file main.asm
 device zxspectrum128
 labelslist "user.l"
low equ 38h
screen equ 6000h
start equ 8000h
top equ 0F000h
big equ 12345h
_tmp equ 1
minus equ -1
 dw undefined
gone equ 5
 undefine gone
after equ 6
=== stdout
@passes 0 0 1
Errors: 1, warnings: 0, compiled: 14 lines, work time: <TIME> seconds.
=== stderr
main.asm(10):: error: Label not found: undefined
=== out out.sym text
low: equ 0x00000038
screen: equ 0x00006000
start: equ 0x00008000
top: equ 0x0000F000
big: equ 0x00012345
minus: equ 0xFFFFFFFF
undefined: equ 0x00000000
after: equ 0x00000006
gone: equ 0x00000005
=== out user.l text
:0038 low
05:2000 screen
02:0000 start
00:3000 top
00:6345 big
:0001 _tmp
00:FFFF3FFF minus
:0006 after
:0005 gone
