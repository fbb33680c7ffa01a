# A changed screen adds a block of its 6912 bytes (length field 6914) before
# the main block, and the loader's screen flag is set.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum48
 org 4000h
 db 0AAh
 org 8000h
 db 1
 savetap "screen.tap",8000h
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 7 lines, work time: <TIME> seconds.
=== size screen.tap 7055
=== out screen.tap at 0x7E
01               ; the loader's screen flag
=== out screen.tap at 0x86
02 1B FF AA 00   ; the screen block starts with the changed byte
=== out screen.tap at 0x1B86
38 38 38 55      ; the last attributes and the block's checksum
03 00 FF 01 FE   ; then the main block
