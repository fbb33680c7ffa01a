# Twenty files may be nested below a command-line file: f20.asm (level 20) is
# read, and its INCLUDE of a 21st level stops with the fatal error, exit 2.
exit: 2
=== file main.asm
 include f1.asm
=== file f1.asm
 include f2.asm
=== file f2.asm
 include f3.asm
=== file f3.asm
 include f4.asm
=== file f4.asm
 include f5.asm
=== file f5.asm
 include f6.asm
=== file f6.asm
 include f7.asm
=== file f7.asm
 include f8.asm
=== file f8.asm
 include f9.asm
=== file f9.asm
 include f10.asm
=== file f10.asm
 include f11.asm
=== file f11.asm
 include f12.asm
=== file f12.asm
 include f13.asm
=== file f13.asm
 include f14.asm
=== file f14.asm
 include f15.asm
=== file f15.asm
 include f16.asm
=== file f16.asm
 include f17.asm
=== file f17.asm
 include f18.asm
=== file f18.asm
 include f19.asm
=== file f19.asm
 include f20.asm
=== file f20.asm
; level 20
 include f21.asm
=== file f21.asm
 never
=== stderr
f20.asm(2):: error: Over 20 files nested
