# IF, IFDEF and IFNDEF assemble one branch and skip the other; a skipped
# branch counts the conditionals nested in it, so their ENDIF does not end
# it. Directive words may carry a dot and be written in upper case.
=== file main.asm
 output "out.bin"
 if 1
 db 1
 else
 db 2
 endif
 if 0
 db 3
 else
 db 4
 endif
 if 0
 if 1
 db 5
 endif
 ifdef _ZELMAR
 else
 endif
 else
 db 6
 endif
 .if 1
 db 7
 .ENDIF
 IF 2-2
 db 8
 ELSE
 IF 1
 db 9
 ENDIF
 ENDIF
 ifdef _ZELMAR
 db 10
 endif
 ifndef _ZELMAR
 db 11
 else
 db 12
 endif
 ifdef nothing_here
 db 13
 endif
 ifndef nothing_here
 db 14
 endif
lbl equ 1
 ifdef lbl
 db 15
 endif
 if 0
 .else
 db 16
 ENDIF
=== out out.bin
01 04 06 07 09 0A 0C 0E 10
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 64 lines, work time: <TIME> seconds.
