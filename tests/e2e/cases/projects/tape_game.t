# A tape game kept the way its author keeps it: the sizes at the top refer
# forward, the includes are written with '\' and single quotes (one nested
# in another, relative to its own directory), a macro is named in the label
# column, a library routine sits in an IFUSED block before a labelled
# structure instance, and the tape is built block by block under an
# __ERRORS__ guard, the last block by TAPOUT around a DUP of macro calls.
# The build script puts the options after the file name and asks for
# warnings only. The code block holds the bytes pasmo gives for the same
# program written out plainly; tzxlist and listbasic read the tape back.
args: main.asm --nologo --tarvex-mode --msg=war
=== file main.asm
; Mole: a tape game as its author keeps it, built block by block.
        device zxspectrum48
CODE_LEN    equ code_end-code           ; sizes at the top, settled later
LEVELS      equ (levels_end-levels)/level

        define TAPE 'mole.tap'
        define TITLE "MOLE\0"

        include 'inc\defs.asm'
        include "inc/macros.asm"

        org 5CCBh
basic:
        include 'inc\basic.asm'
basic_end:

        org 8000h
code:   di
        BORDER BLUE
        ld hl,levels
        ld b,LEVELS
1       push bc
        call draw
        pop bc
        djnz 1b
        call util.wait
        ld a,(best.ink)
        ei
        ret
draw:   ld a,(hl)
        and 0b111 << 3 | 0b111
        ld (ATTR),a
        inc hl,hl
        ret
        include 'inc\util.asm'
best    level 0, 0b010
.name   db TITLE
code_end:

        org 0C000h
levels:
lv1     level 1, 0b101
.bonus  db 9
lv2     level {2, 0b011}
levels_end:

        if __ERRORS__ == 0
        emptytap TAPE
        savetap TAPE,BASIC,"mole",basic,basic_end-basic,10
        savetap TAPE,CODE,"molecode",code,CODE_LEN
        savetap TAPE,HEADLESS,levels,levels_end-levels,42h
        tapout TAPE,55h
        dup 2
        STRIPE 0b1 << 6
        edup
        tapend
        endif
=== file inc/defs.asm
ATTR    equ 5800h
        struct level
id      byte 0
ink     byte 7
        ends
=== file inc/macros.asm
        include 'gfx\colours.asm'
BORDER: MACRO colour
        ld a,colour
        out (0FEh),a
        ENDM
STRIPE  MACRO bits
        db bits, bits >> 1, "\0"
        ENDM
=== file inc/gfx/colours.asm
BLUE    equ 0b001
=== file inc/basic.asm
; 10 CLEAR 32767: LOAD ""CODE: RANDOMIZE USR 32768
        db 0,10
        dw .end-.text
.text   db 0FDh,"32767",0Eh,0,0,0FFh,7Fh,0
        db ":",0EFh,'""',0AFh
        db ":",0F9h,0C0h,"32768",0Eh,0,0,0,80h,0
        db 0Dh
.end
=== file inc/util.asm
        module util
wait:   ifused
        ld b,0
1       djnz 1b
        ret
        endif
        endmodule
=== stderr
main.asm(3):: warning: Forward reference
main.asm(4):: warning: Forward reference
=== out mole.tap
13 00 00 00 6D 6F 6C 65 20 20 20 20 20 20 24 00 0A 00 24 00 01   ; program "mole", LINE 10
26 00 FF 00 0A 20 00                                              ; line 10, 32 bytes
   FD 33 32 37 36 37 0E 00 00 FF 7F 00 3A EF 22 22 AF             ; CLEAR 32767: LOAD ""CODE
   3A F9 C0 33 32 37 36 38 0E 00 00 00 80 00 0D 53                ; : RANDOMIZE USR 32768
13 00 00 03 6D 6F 6C 65 63 6F 64 65 20 20 2E 00 00 80 00 80 2B   ; bytes "molecode", 46 at 8000h
30 00 FF
   F3 3E 01 D3 FE                   ; di, BORDER BLUE
   21 00 C0 06 02                   ; ld hl,levels : ld b,LEVELS (2 records of 5 bytes)
   C5 CD 19 80 C1 10 F9             ; 1: ... djnz 1b
   CD 22 80 3A 28 80 FB C9          ; call util.wait : ld a,(best.ink), after the moved routine
   7E E6 3F 32 00 58 23 23 C9       ; draw: and 0b111 << 3 | 0b111 ; inc hl,hl
   06 00 10 FE C9                   ; util.wait, assembled from pass 2 on
   00 02 4D 4F 4C 45 00             ; best, best.name: "MOLE\0"
   A1
07 00 42 01 05 09 02 03 4E          ; the levels, headerless, flag 42h
08 00 55 40 20 00 40 20 00 55       ; TAPOUT block, flag 55h
=== run listbasic mole.tap
   10 CLEAR 32767: LOAD ""CODE : RANDOMIZE USR 32768
=== run tzxlist mole.tap
Listing of `mole.tap':

--= Block #0 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 19 bytes
  Block header, zxlength: 36, parameter1: 10, parameter2: 36
  Raw header: 00 | 6d 6f 6c 65 20 20 20 20 20 20 | 24 00 | 0a 00 | 24 00
  Program: "mole      " LINE 10
  Length: 36, includes variable length: 0
  Checksum: 0x01 (PASS)
  Pause length: 1000 ms

--= Block #1 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 38 bytes
  Datablock length: 36
  Checksum: 0x53 (PASS)
  Pause length: 1000 ms

--= Block #2 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 19 bytes
  Block header, zxlength: 46, parameter1: 32768, parameter2: 32768
  Raw header: 03 | 6d 6f 6c 65 63 6f 64 65 20 20 | 2e 00 | 00 80 | 00 80
  Bytes: "molecode  " CODE  32768, 46
  Checksum: 0x2b (PASS)
  Pause length: 1000 ms

--= Block #3 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 48 bytes
  Datablock length: 46
  Checksum: 0xa1 (PASS)
  Pause length: 1000 ms

--= Block #4 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 7 bytes
  Datablock length: 5
  Checksum: 0x4e (PASS)
  Pause length: 1000 ms

--= Block #5 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 8 bytes
  Datablock length: 6
  Checksum: 0x55 (PASS)
  Pause length: 1000 ms

Total tape duration: <...>
