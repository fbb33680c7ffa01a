; The address of the leftmost byte of each of the 192 pixel rows. The rows
; of the Spectrum screen are interleaved: the screen is cut into three
; thirds of 64 rows, and within a third the address steps by 256 from one
; pixel row of a cell to the next and by 32 from one cell row to the next.
rows
        ifndef NO_LUA
; zelmar: a Lua block writes the table. It runs in every pass so that the
; addresses after the table are the same in all of them.
        lua allpass
          for y = 0, 191 do
            local third, line, cellrow = math.floor(y / 64), y % 8, math.floor(y / 8) % 8
            _pc("dw " .. 0x4000 + third * 2048 + line * 256 + cellrow * 32)
          end
        endlua
        else
; zelmar-noscript: the same table from a DUP loop.
y = 0
        dup 192
        dw 4000h + (y >> 6) * 2048 + (y & 7) * 256 + ((y >> 3) & 7) * 32
y = y + 1
        edup
        endif
