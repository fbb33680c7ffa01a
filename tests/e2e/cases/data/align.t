# ALIGN pads with zero bytes, or with its fill byte, up to the next multiple
# of the boundary (4 without one); a boundary of 1 and an address already
# aligned pad nothing.
=== file main.asm
 output "out.bin"
 db 1
 align
 db 2
 align 1
 align 2
 align 8,0xEE
 align 8
 db 3
 align 16,
 db 4
 ALIGN 32768, 0x55
 .align 4
=== out out.bin
01 00 00 00     ; align pads 1 to 4
02              ; align 1 pads nothing
00              ; align 2
EE EE           ; align 8,0xEE
                ; align 8 at 8
03 00*7         ; align 16, without a fill byte
04 55*32751     ; ALIGN 32768, 0x55 from 17
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 14 lines, work time: <TIME> seconds.
