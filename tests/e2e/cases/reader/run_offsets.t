# Line cutting decisions at every offset across sixteen-byte runs: split
# colons, quotations holding colons, semicolons and slashes, and comments
# of both forms, each at offsets from 10 to 40 into the line.
args: --nologo --raw=out.bin main.asm
=== file main.asm
 nop          : ret
 nop             : ret
 nop                : ret
 nop                   : ret
 nop                      : ret
 nop                         : ret
 nop                            : ret
 nop                               : ret
 nop                                  : ret
 nop                                     : ret
 db 'aaaaaaaaaa': db 1
 db 'aaaaaaaaaaaaa': db 1
 db 'aaaaaaaaaaaaaaaa': db 1
 db 'aaaaaaaaaaaaaaaaaaa': db 1
 db 'aaaaaaaaaaaaaaaaaaaaaa': db 1
 db 'aaaaaaaaaaaaaaaaaaaaaaaaa': db 1
 db 'aaaaaaaaaaaaaaaaaaaaaaaaaaaa': db 1
 db 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa': db 1
 db 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa': db 1
 db 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa': db 1
 db "b:;/b:;/"          ; x: y 'z
 db "b:;/b:;/b:;/"             ; x: y 'z
 db "b:;/b:;/b:;/b:;/"                ; x: y 'z
 db "b:;/b:;/b:;/b:;/"                   ; x: y 'z
 db "b:;/b:;/b:;/b:;/b:;/"                      ; x: y 'z
 db "b:;/b:;/b:;/b:;/b:;/b:;/"                         ; x: y 'z
 db "b:;/b:;/b:;/b:;/b:;/b:;/b:;/"                            ; x: y 'z
 db "b:;/b:;/b:;/b:;/b:;/b:;/b:;/"                               ; x: y 'z
 db "b:;/b:;/b:;/b:;/b:;/b:;/b:;/b:;/"                                  ; x: y 'z
 db "b:;/b:;/b:;/b:;/b:;/b:;/b:;/b:;/b:;/"                                     ; x: y 'z
 db 2          // c: 'd
 db 2             // c: 'd
 db 2                // c: 'd
 db 2                   // c: 'd
 db 2                      // c: 'd
 db 2                         // c: 'd
 db 2                            // c: 'd
 db 2                               // c: 'd
 db 2                                  // c: 'd
 db 2                                     // c: 'd
=== out out.bin
00 C9 00 C9 00 C9 00 C9 00 C9 00 C9 00 C9 00 C9 00 C9 00 C9 61 61 61 61 61 61 61 61 61 61 01 61
61 61 61 61 61 61 61 61 61 61 61 61 01 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 01 61 61
61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 01 61 61 61 61 61 61 61 61 61 61 61 61 61 61
61 61 61 61 61 61 61 61 01 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61
61 61 01 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 01
61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 01
61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61
61 61 01 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61
61 61 61 61 61 61 61 61 01 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B
2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B
2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B
2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B
2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B
2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B
2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B 2F 62 3A 3B
2F 62 3A 3B 2F 02 02 02 02 02 02 02 02 02 02
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 41 lines, work time: <TIME> seconds.
