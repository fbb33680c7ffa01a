# Near the end of a 4096-byte chunk the line cutter takes the bytes one at a
# time; a statement there is handed on as it is only when it holds no define.
=== file main.asm hex
20 6F 75 74 70 75 74 20 6F 75 74 2E 62 69 6E 0A      ; " output out.bin", bytes 0..15
20 44 45 46 49 4E 45 20 4C 45 4E 20 33 0A            ; " DEFINE LEN 3", bytes 16..29
3B 20*2023 0A                                        ; a comment, bytes 30..2054
3B 20*2024 0A                                        ; a comment, bytes 2055..4080
20 64 62 20 32 0A                                    ; " db 2", bytes 4081..4086
20 64 62 20 4C 45 4E 0A                              ; " db LEN", bytes 4087..4094
20 64 62 20 4C 45 4E 0A                              ; " db LEN" across the chunk end
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 8 lines, work time: <TIME> seconds.
=== out out.bin
02 03 03
