# A name that no catalogue entry has is reported in pass 3; pass 4 drops the
# report because the last error was on the same line number.
exit: 2
args: --nologo --tarvex-mode main.asm
=== file img.trd hex
64 61 74 61 20 20 20 20 43 00 00 05 00 01 00 01
00*4096
=== file main.asm
 inctrd "img.trd","other.C"
=== stdout
@passes 0 0 1
Errors: 1, warnings: 0, compiled: 2 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: error: [INCTRD] File not found in TRD image: other   C
