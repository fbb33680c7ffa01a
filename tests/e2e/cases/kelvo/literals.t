# In the alternative dialect blanks inside a number with a suffix (or none)
# belong to it, words after a prefixed number are passed over, and two equal
# quotes are a character constant of value 0.
args: --nologo --kelvo-mode main.asm
=== file main.asm
 output "out.bin"
 dw 12 34h,12	34h , 5 6
 db 1 2 3,0F Fh,10 1b
 db #12 34,0x12 ab,$1 f,&h1 2,%1 0 1,&b1 1
 ld a,''
 ld a,""+1
=== out out.bin
34 12 34 12 38 00       ; 1234h twice, 56
7B FF 05                ; 123, 0FFh, 101b
12 12 01 01 01 01       ; the words after the digits are not read
3E 00                   ; ld a,''
3E 01                   ; ld a,""+1
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 7 lines, work time: <TIME> seconds.
