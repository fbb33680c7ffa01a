# A ZX Spectrum Next program whose build script writes its options before
# and after the file name, as such scripts do: warnings only, the default
# listing name, a debug file that is not written, the syntax letter a, no
# multi-instruction forms, an include directory, the Next instructions with
# the emulator traps. The sources mix the old language with the new forms:
# a size at the top that refers forward, a macro named in the label column
# in an include file and one inside a module whose body switches the letters
# off and back with OPT push/pop, a numbered label in an IFUSED routine,
# '\0' in a define, '0b' numbers in shifts, an ASSERT with its message and
# SLDOPT. The bytes are those the GNU assembler gives with -march=z80n for
# the same program written plainly (BREAK, DD 01, only with =cspect); the
# listing keeps the pass-1 warning that --msg=war still shows.
args: --msg=war --lst --sld --syntax=a --nofakes -Iinc main.asm --zxnext=cspect --tarvex-mode --raw=next.bin
=== file main.asm
; Next copper-bar demo, built by a script that writes its options anywhere.
COUNT   equ (palette_end-palette)*2    ; sizes at the top, settled later
        org 8000h
        include "regs.inc"
        include 'src\gfx.asm'
start:  di
        SPEED 3
        nextreg LAYER2, 0b1 << 1
        ld a,(palette)
        nextreg PALVAL, a
        pushpair
        and a,0b00001111                ; `and a,n` is `and n` with --syntax=a
        sub a,b
        push 0ABCDh
        add hl,COUNT
        mul d,e
        call gfx.fill
        break
        ret
palette db 0b11100011, MSG
palette_end:
        assert $ < 8100h, "code too long"
        sldopt comment WPMEM
=== file inc/regs.inc
LAYER2  equ 12h
PALVAL  equ 41h
        define MSG "ok\0"
SPEED:  macro mhz
        nextreg 7, mhz
        endm
=== file src/gfx.asm
        module gfx
pushpair: macro
        opt push reset
        push hl,de
        opt pop
        endm
fill:   ifused
        ld b,4
1       ldirx
        djnz 1b
        ret
        endif
        endmodule
=== stderr
warning: Source-level debug file not written: --sld
main.asm(2):: warning: Forward reference
=== out next.bin
06 04 ED B4 10 FC C9        ; gfx.fill: ld b,4 / 1: ldirx / djnz 1b / ret
F3 ED 91 07 03              ; start: di, SPEED 3
ED 91 12 02                 ; nextreg LAYER2, 0b1 << 1
3A 2B 80 ED 92 41           ; ld a,(palette) : nextreg PALVAL, a
E5 D5                       ; pushpair: push hl,de with the letters reset
E6 0F 90                    ; and a,0b00001111 : sub a,b
ED 8A AB CD                 ; push 0ABCDh, high byte first
ED 34 08 00                 ; add hl,COUNT
ED 30 CD 00 80 DD 01 C9     ; mul d,e : call gfx.fill : break : ret
E3 6F 6B 00                 ; palette db 0b11100011, MSG
=== out main.lst text
main.asm(2):: warning: Forward reference
01   0000             ; Next copper-bar demo, built by a script that writes its options anywhere.
02   0000             COUNT   equ (palette_end-palette)*2    ; sizes at the top, settled later
03   0000                     org 8000h
04   8000                     include "regs.inc"
01+  8000             LAYER2  equ 12h
02+  8000             PALVAL  equ 41h
03+  8000                     define MSG "ok\0"
04+  8000             SPEED:   macro mhz
05+  8000~                    nextreg 7, mhz
06+  8000                     endm
07+  8000             
05   8000                     include 'src\gfx.asm'
01+  8000                     module gfx
02+  8000             pushpair:  macro
03+  8000~                    opt push reset
04+  8000~                    push hl,de
05+  8000~                    opt pop
06+  8000                     endm
07+  8000             fill:    ifused
08+  8000 06 04               ld b,4
09+  8002 ED B4       1       ldirx
10+  8004 10 FC               djnz 1b
11+  8006 C9                  ret
12+  8007                     endif
13+  8007                     endmodule
14+  8007             
06   8007 F3          start:   di
07   8008                     SPEED 3
07   8008 ED 91 07 03 >        nextreg 7, mhz
08   800C ED 91 12 02         nextreg LAYER2, 0b1 << 1
09   8010 3A 2B 80            ld a,(palette)
10   8013 ED 92 41            nextreg PALVAL, a
11   8016                     pushpair
11   8016 E5 D5       >        push hl,de
12   8018 E6 0F               and a,0b00001111                ; `and a,n` is `and n` with --syntax=a
13   801A 90                  sub a,b
14   801B ED 8A AB CD         push 0ABCDh
15   801F ED 34 08 00         add hl,COUNT
16   8023 ED 30               mul d,e
17   8025 CD 00 80            call gfx.fill
18   8028 DD 01               break
19   802A C9                  ret
20   802B E3 6F 6B 00 palette db 0b11100011, MSG
21   802F             palette_end: 
22   802F                     assert $ < 8100h, "code too long"
23   802F                     sldopt comment WPMEM
24   802F             
