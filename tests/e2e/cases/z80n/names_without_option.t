# Without --zxnext the Next's mnemonics are ordinary names: macros and labels
# called test, nextreg, mirror, swapnib, mul, ldix, break and exit work as any
# other name.
args: --nologo --raw=out.bin main.asm
=== file main.asm
        macro test v
        db v
        endm
        macro nextreg r,v
        db r,v
        endm
mirror: nop
        test 5
        nextreg 7,8
        jp mirror
        call swapnib
        ld hl,mul+ldix
swapnib ret
mul     equ 100h
ldix    equ 2
break   db 0
exit    db 1
        dw break,exit
=== out out.bin
00                  ; mirror: nop
05                  ; the macro test
07 08               ; the macro nextreg
C3 00 00            ; jp mirror
CD 0D 00            ; call swapnib
21 02 01            ; ld hl,mul+ldix
C9                  ; swapnib ret
00                  ; break db 0
01                  ; exit db 1
0E 00 0F 00         ; dw break,exit
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 21 lines, work time: <TIME> seconds.
