# Inside a displacement block the bytes land in memory at the real address
# while '$' has the displaced one. A second block opened inside the first
# takes the displaced address as its real one: its bytes are stored there,
# and its closing word returns to that address, not to the first real one.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device ZXSPECTRUM48
 org 0x8000
 disp 0x4000
 dw $
 ent
 dw $
 savebin "real.bin",0x8000,4
 savebin "shown.bin",0x4000,2
 disp 0x4000
 db 1
 disp 0xC000
a1 db 2
 ent
a2 db 3
 dw a1,a2
 savebin "outer.bin",0x8004,2
 savebin "nested.bin",0x4000,7
=== out real.bin
00 40 02 80
=== out shown.bin
00 00
=== out outer.bin
01 00     ; only the first byte of the outer block is stored at 0x8004
=== out nested.bin
00        ; 0x4000 untouched: the inner block opened at the outer '$' 0x4001
02        ; a1, stored at the inner block's real address 0x4001
03        ; a2 after ENT: back at 0x4002, not at 0x8005
00 C0 02 40 ; a1 = 0xC000, a2 = 0x4002
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 18 lines, work time: <TIME> seconds.
