; Border and beeper: both are driven through port FEh (bits 0-2 the border
; colour, bit 4 the speaker).
        module sound

CYCLES  equ 32                  ; square-wave cycles of one beep

colour  db 0                    ; the border colour

; Sets the border to colour A.
set_border:
        ld (colour),a
        out (0FEh),a
        ret

; A beep of CYCLES cycles, each half cycle a delay loop of C rounds.
beep:   ld a,(colour)
        ld b,CYCLES * 2
.half   xor 10h
        out (0FEh),a
        ld d,c
1       dec d
        jr nz,1b
        djnz .half
        ret

        endmodule
