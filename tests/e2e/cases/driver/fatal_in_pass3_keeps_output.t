# A fatal error in pass 3 ends the program with the status of the report,
# after the output and raw files have received the bytes assembled so far.
args: --nologo --raw=raw.bin main.asm
exit: 4
=== file main.asm
 output "out.bin"
 db 1,2,3
 if _PASS = 3
 include "missing.asm"
 endif
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
=== stderr
main.asm(4):: error: Error opening file: missing.asm
=== out out.bin hex
01 02 03
=== out raw.bin hex
01 02 03
