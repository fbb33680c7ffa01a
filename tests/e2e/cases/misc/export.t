# Without --exp the export file is named after the source, with a warning in
# pass 1; inside a module a name is resolved with the module prefix and
# written as given.
args: --nologo --raw=out.bin main.asm
=== file main.asm
 org 1234h
lbl nop
 EXPORT lbl
 MODULE m
x EQU -1
 EXPORT x
 ENDMODULE
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
Pass 3 complete (0 errors).
Pass 4 complete.
Errors: 0, warnings: 1, compiled: 8 lines, work time: <TIME> seconds.
=== stderr
main.asm(3):: warning: [EXPORT] Filename for exportfile was not indicated. Output will be in: main.exp
=== out out.bin hex
00
=== out main.exp text
lbl: EQU 0x00001234
x: EQU 0xFFFFFFFF
