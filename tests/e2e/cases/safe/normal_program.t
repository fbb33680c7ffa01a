# A program that keeps its files inside its own folder and the include folder
# of the command line builds under --safe exactly as without it: sources in a
# subfolder and in the include folder, a binary included, the output, a
# memory image, the raw and the symbol file.
args: --nologo --safe --tarvex-mode -Ilib --raw=all.bin --sym=out.sym main.asm
=== file main.asm
 output "out.bin"
 device zxspectrum48
 include "sub/defs.asm"
 org VALUE
start: ld a,2                   ; 3E 02
 jr start                       ; 18 FC
 incbin "sub/data.bin",1,2      ; BB CC
 call helper                    ; CD 09 80
 include <lib.asm>              ; C9
 savebin "mem.bin",start,10
=== file sub/defs.asm
VALUE equ 8000h
=== file lib/lib.asm
helper: ret
=== file sub/data.bin hex
AA BB CC DD
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 15 lines, work time: <TIME> seconds.
=== out out.bin
3E 02 18 FC BB CC CD 09 80 C9
=== out all.bin
3E 02 18 FC BB CC CD 09 80 C9
=== out mem.bin
3E 02 18 FC BB CC CD 09 80 C9
=== out out.sym text
VALUE: equ 0x00008000
start: equ 0x00008000
helper: equ 0x00008009
