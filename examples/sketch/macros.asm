; Macros of the sketch program.

; Sets the border colour (0-7); the beeper keeps it.
        macro border colour
        ld a,colour
        call sound.set_border
        endm

; Sets bit FLAG of C when key KEY (0-4) of the keyboard half-row HALF is down.
; HALF is the high byte of the half-row's port: a key reads as a 0 bit.
        macro readkey half, key, flag
        ld a,half
        in a,(0FEh)
        and 1 << key
        jr nz,.up               ; .up is local to each expansion
        set flag,c
.up
        endm
