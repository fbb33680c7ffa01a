# string.pack lays out numbers in the byte order and size of their letter
# (counts repeat a letter, blanks and commas separate, integers wrap to their
# size) and strings zero-terminated, after a length or plain; string.unpack
# reads them back from a start position, gives the position after the last
# item first, reads one character for A without a count, and stops at the
# first item the data no longer holds. An unknown letter is an error.
programs: zelmar
args: --nologo --raw=out.bin main.asm
=== file main.asm
 lua
  local function emit(s) for i = 1, #s do dv.add_byte(string.byte(s, i)) end end
  emit(string.pack("<h>h", -2, 0x1234))
  emit(string.pack("<H2 >I", 1, 2, 0x01020304))
  emit(string.pack("b,c", 300, -1))
  emit(string.pack("zpA", "ab", "xyz", "Q"))
  emit(string.pack("<P", "hi"))
  emit(string.pack(">d<f", 1.5, -2))
  print(string.unpack("\1\2\3", "<H b"))
  print(string.unpack("\1\2\3", ">H H"))
  print(string.unpack("abc", "A"))
  print(string.unpack("abc", "A5"))
  print(string.unpack("abcdef", "A2 A0 A3", 2))
  print(string.unpack("ab\0cd", "z z z"))
  print(string.unpack("\3abc\2hi", "p2"))
  print(string.unpack(string.pack("<d f", 1.5, -2), "<d f"))
  print((pcall(string.pack, "q", 1)), (pcall(string.unpack, "a", "q")))
 endlua
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
4	513	3
3	258
2	a
1
7	bc		def
6	ab	cd
8	abc	hi
13	1.5	-2
false	false
Pass 3 complete (0 errors).
Pass 4 complete.
Errors: 0, warnings: 0, compiled: 19 lines, work time: <TIME> seconds.
=== out out.bin
FE FF 12 34                 ; <h -2, >h 0x1234
01 00 02 00 01 02 03 04     ; <H2 1 2, >I
2C FF                       ; b 300, c -1
61 62 00 03 78 79 7A 51     ; z "ab", p "xyz", A "Q"
02 00 68 69                 ; <P "hi"
3F F8 00 00 00 00 00 00     ; >d 1.5
00 00 00 C0                 ; <f -2
