# Once the program changes the preloaded BASIC stack area, that area is saved
# too, so the main block runs from the program up to FFFFh.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum48
 org 8000h
 db 1
 org 0FFFFh
 db 1
 savetap "stack.tap",8000h
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 7 lines, work time: <TIME> seconds.
=== size stack.tap 32906
=== out stack.tap at 0x86
02 80 FF 01 00
