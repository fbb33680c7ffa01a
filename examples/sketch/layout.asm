; Structures of the sketch program.

; The pen: where it is and how it looks.
        struct cursor
x       byte 0                  ; cell column, 1-30
y       byte 0                  ; cell row, 2-22
colour  byte 0                  ; attribute of the pen's cell
trail   byte 0                  ; attribute of the cells it leaves
        ends

; One direction key.
        struct move
key     byte 0                  ; its bit in the result of keys.pressed
dx      byte 0                  ; step in columns
dy      byte 0                  ; step in rows
border  byte 0                  ; border colour after the step
pitch   byte 0                  ; half period of the beep (delay loop count)
        ends
