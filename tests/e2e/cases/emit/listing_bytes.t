# The listing shows what each line emitted: a fill block one value however
# long it is, an included file none, five bytes as ten digits, more than
# five on continuation lines.
args: --nologo --lst=out.lst main.asm
=== file d.bin hex
01 02 03
=== file main.asm
 org 0x8000
 ds 100,0xAA
 incbin "d.bin"
 db 1,2,3,4,5
 db 1,2,3,4,5,6
 dw 0x1234
=== out out.lst text
1   0000              org 0x8000
2   8000 AA           ds 100,0xAA
3   8064              incbin "d.bin"
4   8067 0102030405   db 1,2,3,4,5
5   806C              db 1,2,3,4,5,6
5   806C 010203040506
6   8072 34 12        dw 0x1234
7   8074             
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 7 lines, work time: <TIME> seconds.
