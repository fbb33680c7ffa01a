; Every ZX Spectrum Next instruction form, assembled with --zxnext=cspect: one
; instruction per line, its expected bytes after ';'. z80n_gnu_as.py checks
; the bytes against Zelmar and against the GNU assembler (-march=z80n); a
; line tagged "; GNU as refuses" is a form that only Zelmar takes, and the GNU
; assembler must refuse it. The Z80 forms at the end must keep their bytes.
 swapnib            ; ED 23
 SWAPNIB            ; ED 23
 mirror             ; ED 24
 mirror a           ; ED 24             ; GNU as refuses
 MIRROR A           ; ED 24             ; GNU as refuses
 test 55h           ; ED 27 55
 test -1            ; ED 27 FF
 test (2+3)*2       ; ED 27 0A
 bsla de,b          ; ED 28
 bsra de,b          ; ED 29
 bsrl de,b          ; ED 2A
 bsrf de,b          ; ED 2B
 brlc de,b          ; ED 2C
 BRLC DE,B          ; ED 2C
 mul d,e            ; ED 30
 add hl,a           ; ED 31
 add de,a           ; ED 32
 add bc,a           ; ED 33
 ADD BC,A           ; ED 33
 add hl,1234h       ; ED 34 34 12
 add de,0ABCDh      ; ED 35 CD AB
 add bc,-2          ; ED 36 FE FF
 add hl,(1)+1       ; ED 34 02 00
 add hl,(1234h)     ; ED 34 34 12       ; GNU as refuses
 add hl,a,de,a      ; ED 31 ED 32       ; GNU as refuses
 push 1234h         ; ED 8A 12 34
 push -2            ; ED 8A FF FE
 push 0ABCDh        ; ED 8A AB CD
 push (1234h)       ; ED 8A 12 34       ; GNU as refuses
 push 1,2           ; ED 8A 00 01 ED 8A 00 02  ; GNU as refuses
 push af,1234h,ix   ; F5 ED 8A 12 34 DD E5     ; GNU as refuses
 outinb             ; ED 90
 nextreg 12h,34h    ; ED 91 12 34
 nextreg 7,a        ; ED 92 07
 NEXTREG 0FFh,A     ; ED 92 FF
 pixeldn            ; ED 93
 pixelad            ; ED 94
 setae              ; ED 95
 ldix               ; ED A4
 ldws               ; ED A5
 ldirx              ; ED B4
 lddx               ; ED AC
 lddrx              ; ED BC
 ldpirx             ; ED B7
 jp (c)             ; ED 98
 jp [c]             ; ED 98             ; GNU as refuses
 jp (c),(hl)        ; ED 98 E9          ; GNU as refuses
 break              ; DD 01             ; GNU as refuses
 exit               ; DD 00             ; GNU as refuses
; The Z80 forms of the mnemonics that the Next extends.
 add hl,bc          ; 09
 add hl,hl          ; 29
 add hl,sp          ; 39
 add a,b            ; 80
 add a,12h          ; C6 12
 add ix,de          ; DD 19
 add iy,iy          ; FD 29
 push bc            ; C5
 push af            ; F5
 push iy            ; FD E5
 jp (hl)            ; E9
 jp (ix)            ; DD E9
 jp 1234h           ; C3 34 12
 jp c,1234h         ; DA 34 12
 jp nz,1234h        ; C2 34 12
