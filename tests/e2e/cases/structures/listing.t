# Structure definition lines are listed as skipped, the STRUCT and ENDS
# lines as ordinary ones; an instance lists every byte of its record, the
# alignment gaps and the bytes of its blocks included.
args: --nologo --lst=out.lst main.asm
=== file main.asm
 org 8000h
 struct t
a byte 9
 align 4
b byte 8
 ends
 struct big
f ds 6,0EEh
 ends
 t
lab t 1,2
 big
 nop
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 14 lines, work time: <TIME> seconds.
=== out out.lst text
01   0000              org 8000h
02   8000              struct t
03   8000~            a byte 9
04   8000~             align 4
05   8000~            b byte 8
06   8000              ends
07   8000              struct big
08   8000~            f ds 6,0EEh
09   8000              ends
10   8000 0900000008   t
11   8005 0100000002  lab t 1,2
12   800A              big
12   800A EEEEEEEEEEEE
13   8010 00           nop
14   8011             
