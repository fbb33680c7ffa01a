# Scripts reach the mathematics library: the math functions, the % and ^
# operators, and the truncation of number arguments of the interface
# (-1.5 gives FF, 258.9 the low byte 02, 65537.5 the word 0001).
programs: zelmar
args: --nologo --raw=out.bin main.asm
=== file main.asm
 org 8000h
 lua
  print(math.floor(-2.5), math.floor(2.5), 7 % 3, -7 % 3, 5.5 % 2, 2^10, 2^0.5)
  print(math.sqrt(2), math.sin(0), math.cos(0), math.tan(0), math.exp(1), math.log(1), math.log10(1000))
  print(math.fmod(-7, 3), math.fmod(7, 3), math.frexp(8), math.ldexp(0.5, 4), math.modf(3.25))
  print(math.atan2(1, 1) * 4, math.asin(1) * 2, math.acos(-1), math.atan(1) * 4)
  print(math.sinh(0), math.cosh(0), math.tanh(0), math.pow(3, 4))
  dv.add_byte(-1.5)
  dv.add_byte(258.9)
  dv.add_word(65537.5)
 endlua
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
-3	2	1	2	1.5	1024	1.4142135623731
1.4142135623731	0	1	0	2.718281828459	0	3
-1	1	0.5	8	3	0.25
3.1415926535898	3.1415926535898	3.1415926535898	3.1415926535898
0	1	0	81
Pass 3 complete (0 errors).
Pass 4 complete.
Errors: 0, warnings: 0, compiled: 12 lines, work time: <TIME> seconds.
=== out out.bin
FF 02 01 00
