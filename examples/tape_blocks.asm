; A tape built block by block, as many ZX Spectrum projects build theirs:
; a BASIC loader written as bytes, the program as a CODE block, a screen
; band as a headerless block and a table collected with TAPOUT/TAPEND,
; which the program loads itself through the ROM.
;
; Assemble with:  zelmar --tarvex-mode --syntax=a tape_blocks.asm
; (writes tape_blocks.tap; `tzxlist tape_blocks.tap` lists its blocks)

        device zxspectrum48
        define TAPE "tape_blocks.tap"

LD_BYTES    equ 0556h               ; ROM: load a block, A = flag, IX = start, DE = length
ATTR        equ 5800h
BRIGHT      equ 0b01000000          ; attribute bits written in binary
PAPER_CYAN  equ 0b00101000
INK_BLUE    equ 0b00000001

; Sets the border colour.
border: macro colour
        ld a,colour
        out (0FEh),a
        endm

; The BASIC loader:  10 CLEAR 32767: LOAD ""CODE : RANDOMIZE USR 32768
; Each number is its digits followed by 0Eh and its five-byte form.
        org 0E000h
basic:  db 0,10                     ; line 10, high byte first
        dw .end-.text               ; length of the line's text
.text   db 0FDh,"32767",0Eh,0,0,0FFh,7Fh,0      ; CLEAR 32767
        db ":",0EFh,'""',0AFh                   ; :LOAD ""CODE
        db ":",0F9h,0C0h,"32768",0Eh,0,0,0,80h,0 ; :RANDOMIZE USR 32768
        db 0Dh
.end
basic_end:

        org 8000h
code:   di
        border 1
        ld ix,band                  ; the headerless block: straight onto the screen
        ld de,32
        ld a,0FFh
        scf                         ; load, not verify
        call LD_BYTES
        ld ix,table                 ; the block that TAPOUT wrote
        ld de,table_end-table
        ld a,42h
        scf
        call LD_BYTES
        ld hl,ATTR+13*32            ; paint the attributes of line 13
        ld de,table
        ld b,32
1       ld a,(de)
        and a,BRIGHT|PAPER_CYAN|INK_BLUE   ; `and a,n` is `and n` with --syntax=a
        push hl,,de                 ; two pushes: ',,' separates them
        pop de,,hl
        ld (hl),a
        inc hl
        inc de
        djnz 1b
        border 7
        ei
        ret
title:  db "TAPE BLOCKS\0"          ; a text ended by a zero byte
code_end:

; A band of attributes for line 12, saved as a headerless block.
        org ATTR+12*32
band:   ds 32,BRIGHT|PAPER_CYAN

; The tape: written only when pass 3 has reported no error up to this line
; (errors that only pass 1 reports, such as a duplicate label, are not
; counted here; the exit status still shows them).
        if __ERRORS__ == 0
        emptytap TAPE
        savetap TAPE,BASIC,"loader",basic,basic_end-basic,10
        savetap TAPE,CODE,"blocks",code,code_end-code
        savetap TAPE,HEADLESS,band,32
        tapout TAPE,42h
        org 0C000h
table:
        dup 32
        db BRIGHT|PAPER_CYAN|INK_BLUE
        edup
table_end:
        tapend
        endif
