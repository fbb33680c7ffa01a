# With --zxnext a macro keeps its name, since macros are looked for before
# instructions; a label in the first column may be named like a mnemonic and
# the mnemonic still works after it.
args: --nologo --zxnext=cspect --raw=out.bin main.asm
=== file main.asm
        macro test v
        db v
        endm
mirror: mirror
        test 5
break   break
        jp mirror
        dw break
=== out out.bin
ED 24               ; mirror: mirror
05                  ; the macro test, not TEST
DD 01               ; break break
C3 00 00            ; jp mirror
03 00               ; dw break
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 10 lines, work time: <TIME> seconds.
