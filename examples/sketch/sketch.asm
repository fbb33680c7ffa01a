; Sketch: a ZX Spectrum 48K program that draws on the screen with a cursor.
;
; The screen shows a bar of bright paper colours in the top row of cells, a
; one-pixel frame around the rest and, in the middle, the cursor: a diamond
; in bright yellow ink (cell column 15, row 12). Each press of a direction
; key (Q up, A down, O left, P right) moves the cursor one cell, leaves a
; bright green cell behind, sets the border to the key's colour and plays a
; short beep. Holding a key moves the cursor once; the frame stops it.
;
; Build from this folder (the files are written to the working directory):
;     zelmar --tarvex-mode sketch.asm
;     zelmar-noscript --tarvex-mode sketch-noscript.asm
; Both write sketch.tap (a tape that loads itself) and sketch.sna (a
; snapshot), with the same bytes: zelmar builds the screen-row table with a
; Lua block, zelmar-noscript with a DUP loop (see rows.asm).

        device zxspectrum48     ; DEVICE and DUP need --tarvex-mode

        include "macros.asm"
        include "layout.asm"

        org 8000h
start:  di
        ld sp,start             ; the stack grows down from the program
        im 1                    ; the ROM's frame interrupt: HALT waits for the next frame
        ei
        border 1                ; blue
        call screen.clear
        call screen.colour_bar
        call screen.frame
        call draw_pen
.loop   halt                    ; one round per frame
        call keys.pressed       ; A: the direction keys pressed since the last round
        or a
        jr z,.loop
        call step
        jr .loop

; Moves the pen one cell for the first direction set in A.
step:   ld ix,moves
        ld b,MOVES
        ld c,a
.find   ld a,c
        and (ix+move.key)
        jr nz,.found
        ld de,move
        add ix,de
        djnz .find
        ret
.found  call hide_pen
        ld a,(pen.x)
        add a,(ix+move.dx)
        ld c,a
        dec a                   ; columns 1 to 30 lie inside the frame
        cp 30
        jr nc,.row
        ld a,c
        ld (pen.x),a
.row    ld a,(pen.y)
        add a,(ix+move.dy)
        ld c,a
        sub 2                   ; rows 2 to 22 lie inside the frame
        cp 21
        jr nc,.show
        ld a,c
        ld (pen.y),a
.show   call draw_pen
        ld a,(ix+move.border)
        call sound.set_border
        ld c,(ix+move.pitch)
        jp sound.beep

; The pen's cell: the diamond in the pen's colour, or the trail colour.
draw_pen:
        ld de,diamond
        ld a,(pen.colour)
        jr put_pen
hide_pen:
        ld de,blank
        ld a,(pen.trail)
put_pen ld bc,(pen.x)           ; C = column, B = row
        jp screen.cell

pen     cursor 15, 12, 46h, 60h ; column, row, bright yellow ink, bright green paper

; What each key does: the key's bit in keys.pressed, the step, the border
; colour and the beep's half period.
moves   move 1, 1, 0, 2, 40     ; P: right, red
        move 2, -1, 0, 4, 50    ; O: left, green
        move 4, 0, -1, 6, 30    ; Q: up, yellow
        move 8, 0, 1, 5, 60     ; A: down, cyan
MOVES   equ ($ - moves) / move

diamond db 18h, 3Ch, 7Eh, 0FFh, 0FFh, 7Eh, 3Ch, 18h
blank   ds 8

        include "screen.asm"
        include "keys.asm"
        include "sound.asm"
        include "rows.asm"

; The tape goes first: SAVESNA plants the start address in the BASIC stack
; at the top of memory, which would then be saved on the tape as well.
        savetap "sketch.tap",start
        savesna "sketch.sna",start
