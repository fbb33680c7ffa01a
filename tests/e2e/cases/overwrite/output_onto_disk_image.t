# A disk image that SAVETRD has written is not truncated by OUTPUT: the
# image keeps its catalogue entry and the file stays 655360 bytes long.
args: --nologo --tarvex-mode main.asm
exit: 4
=== file main.asm
 device zxspectrum48
 org 8000h
 db 1, 2
 emptytrd "disk.trd"
 savetrd "disk.trd", "code.C", 8000h, 2
 output "disk.trd"
 nop
=== out disk.trd at 0
636F64652020202043 0080 0200 01 00 01  ; "code    C", start, length, sectors, sector 0 of track 1
=== size disk.trd 655360
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
=== stderr
main.asm(6):: error: Output file is also another output file: disk.trd
