; A small ZX Spectrum program: prints a greeting through the ROM's RST 10h.
; Assemble with:  zelmar hello.asm   (writes hello.bin)

        output "hello.bin"
        org 8000h

start:  ld hl,message
.next   ld a,(hl)
        or a
        ret z
        rst 10h
        inc hl
        jr .next

message db "Hello from Zelmar!",13,0

        end start
