# --zxnext works beside both dialects: in a macro with its name in the label
# column and in a DUP block, inside DISP (the address of the displaced code),
# with a number written with a blank (test 1 0 is test 10), and beside the
# alternative dialect's reverse POP.
args: --nologo --zxnext --kelvo-mode --tarvex-mode --raw=out.bin main.asm
=== file main.asm
setreg: macro r,v
        nextreg r,v
        endm
        setreg 7,3
        dup 2
        push 1234h
        edup
        pop af,bc
        disp 4000h
        jp (c)
        add hl,$
        ent
        test 1 0
=== out out.bin
ED 91 07 03         ; setreg 7,3
ED 8A 12 34         ; push 1234h, first copy
ED 8A 12 34         ; push 1234h, second copy
C1 F1               ; pop af,bc pops BC first
ED 98               ; jp (c) at 4000h
ED 34 02 40         ; add hl,$ at 4002h
ED 27 0A            ; test 1 0
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 27 lines, work time: <TIME> seconds.
