; Reading the direction keys straight from the keyboard ports.
        module keys

held    db 0                    ; the keys that were down at the last reading

; A = the direction keys pressed since the last call, one bit each:
; bit 0 P, bit 1 O, bit 2 Q, bit 3 A. A key held down counts once.
pressed:
        call down
        ld b,a
        ld a,(held)
        cpl
        and b
        ld c,a
        ld a,b
        ld (held),a
        ld a,c
        ret

; A = the direction keys down now (bits as above).
down:   ld c,0
        readkey 0DFh, 0, 0      ; P: half-row P O I U Y
        readkey 0DFh, 1, 1      ; O
        readkey 0FBh, 0, 2      ; Q: half-row Q W E R T
        readkey 0FDh, 0, 3      ; A: half-row A S D F G
        ld a,c
        ret

        endmodule
