# DISPLAY prints in pass 3 only: strings, and values in hexadecimal (four
# digits up to FFFF and for negative values, else all digits), decimal, or
# both; a format applies to the one item after it.
args: --nologo --tarvex-mode main.asm
=== file main.asm
 DISPLAY "A=",5
 DISPLAY /D,300
 DISPLAY /A,300
 DISPLAY 0x12345
 DISPLAY 0x1000000
 DISPLAY -1
 DISPLAY /D,1,2
 DISPLAY /h,255,/T,1,/l,2
 DISPLAY /d,-5, " ", /a,-1
 DISPLAY 'it\'s', "\t|"
 DISPLAY 0xFFFF, " ", 0x10000
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
> A=0x0005
> 300
> 0x012C, 300
> 0x12345
> 0x1000000
> 0xFFFF
> 10x0002
> 0x00FF0x00010x0002
> -5 0xFFFF, -1
> it's	|
> 0xFFFF 0x10000
Pass 3 complete (0 errors).
Pass 4 complete.
Errors: 0, warnings: 0, compiled: 12 lines, work time: <TIME> seconds.
