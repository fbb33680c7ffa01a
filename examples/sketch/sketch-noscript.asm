; Sketch for zelmar-noscript, which has no Lua: the same program, with the
; screen-row table built by a DUP loop (see rows.asm). Writes the same
; sketch.tap and sketch.sna as sketch.asm does with zelmar:
;     zelmar-noscript --tarvex-mode sketch-noscript.asm

        define NO_LUA
        include "sketch.asm"
