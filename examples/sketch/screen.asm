; Drawing on the screen: 6144 bytes of bitmap at 4000h, then 768 attributes.
        module screen

PLAIN   equ 07h                 ; white ink on black paper
BRIGHT  equ 40h

; Clears the bitmap and gives every cell the PLAIN colours.
clear:  ld hl,4000h
        ld de,4001h
        ld bc,1800h - 1
        ld (hl),0
        ldir
        ld hl,5800h
        ld de,5801h
        ld bc,300h - 1
        ld (hl),PLAIN
        ldir
        ret

; The top row of cells: bright paper colours 0 to 7, four times over.
colour_bar:
        ld hl,bar
        ld de,5800h
        ld bc,32
        ldir
        ret

bar
n = 0
        dup 32
        db BRIGHT | ((n & 7) << 3)
n = n + 1
        edup

; A frame of one-pixel lines around the cells below the bar: pixel rows 8
; and 191 across the screen, the leftmost and rightmost pixels between.
frame:  ld a,8
        call line
        ld a,191
        call line
        ld a,9
        ld b,191 - 9
.side   push bc
        push af
        call row_address
        set 7,(hl)
        ld de,31
        add hl,de
        set 0,(hl)
        pop af
        inc a
        pop bc
        djnz .side
        ret

; A full-width line at pixel row A.
line:   call row_address
        ld b,32
1       ld (hl),0FFh
        inc hl
        djnz 1b
        ret

; HL = the address of the leftmost byte of pixel row A (0-191).
row_address:
        push de
        ld l,a
        ld h,0
        add hl,hl
        ld de,rows
        add hl,de
        ld e,(hl)
        inc hl
        ld d,(hl)
        ex de,hl
        pop de
        ret

; Cell column C, row B: the eight pattern bytes at DE, then attribute A.
cell:   push af
        push bc
        ld a,b
        add a,a
        add a,a
        add a,a                 ; the cell's top pixel row
        ld b,8
.rows   push bc
        push af
        call row_address
        ld b,0
        add hl,bc
        ld a,(de)
        ld (hl),a
        inc de
        pop af
        inc a
        pop bc
        djnz .rows
        pop bc
        ld l,b                  ; 5800h + 32 * row + column
        ld h,0
        add hl,hl
        add hl,hl
        add hl,hl
        add hl,hl
        add hl,hl
        ld b,58h
        add hl,bc
        pop af
        ld (hl),a
        ret

        endmodule
