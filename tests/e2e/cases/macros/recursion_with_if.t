# A recursive macro ended by a conditional in its body: the IF block reads its
# lines from the body being replayed; 120 nested expansions stay within the
# depth limit.
args: --nologo --raw=out.bin main.asm
=== file main.asm
 MACRO count n
 IF n > 0
 db n
 count n-1
 ENDIF
 ENDM
 count 3
 count 120
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
Pass 3 complete (0 errors).
Pass 4 complete.
Errors: 0, warnings: 0, compiled: 380 lines, work time: <TIME> seconds.
=== out out.bin hex
03 02 01   ; count 3
78 77 76 75 74 73 72 71 70 6F 6E 6D 6C 6B 6A 69
68 67 66 65 64 63 62 61 60 5F 5E 5D 5C 5B 5A 59
58 57 56 55 54 53 52 51 50 4F 4E 4D 4C 4B 4A 49
48 47 46 45 44 43 42 41 40 3F 3E 3D 3C 3B 3A 39
38 37 36 35 34 33 32 31 30 2F 2E 2D 2C 2B 2A 29
28 27 26 25 24 23 22 21 20 1F 1E 1D 1C 1B 1A 19
18 17 16 15 14 13 12 11 10 0F 0E 0D 0C 0B 0A 09
08 07 06 05 04 03 02 01
