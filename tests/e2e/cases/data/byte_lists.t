# Byte lists under every name of the BYTE family and its relatives: numbers
# keep their low 8 bits, double-quoted strings take escapes, single-quoted
# strings of two or more characters are literal, DC marks the last character
# of each string, DZ appends a zero and ABYTE adds its offset to every byte.
=== file main.asm
 output "out.bin"
 db 1,"AB",'CD',-1
 dm 300
 defb 'a'
 defm "x\ny"
 byte 2
 .db 3
 .DEFB 4
 DB 5, 6 ,7
 db 'it\'s','a\b'
 dc 'a'
 dc "a"
 dc "ab",1,"cd"
 DC 'ab'
 dz "AB"
 .dz 1,2
 abyte 1 "HAL"
 abytec 1 "HAL",0
 abytez 1 "A"
 abyte -1 2,"b"
 ABYTEZ 0 'xy'
=== out out.bin
01 41 42 43 44 FF   ; db 1,"AB",'CD',-1
2C                  ; dm 300
61                  ; defb 'a'
78 0A 79            ; defm "x\ny"
02 03 04            ; byte, .db, .DEFB
05 06 07            ; DB 5, 6 ,7
69 74 27 73 61 5C 62 ; 'it\'s','a\b'
61                  ; dc 'a' is a character constant, not marked
E1                  ; dc "a"
61 E2 01 63 E4      ; dc "ab",1,"cd"
61 E2               ; DC 'ab'
41 42 00            ; dz "AB"
01 02 00            ; .dz 1,2
49 42 4D            ; abyte 1 "HAL"
49 42 CD 01         ; abytec 1 "HAL",0
42 00               ; abytez 1 "A": the terminator has no offset
01 61               ; abyte -1 2,"b"
78 79 00            ; ABYTEZ 0 'xy'
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 22 lines, work time: <TIME> seconds.
