# A block comment opened after ENDIF or ENDM goes on in the lines after it,
# as after any other statement: the bytes 2 and 5 lie inside comments.
args: --nologo --raw=out.bin main.asm
=== file main.asm
 if 1
 db 1
 endif /* open
 db 2
 still */ db 3
 macro mm
 db 4
 endm /* open
 db 5
 */
 mm
=== out out.bin
01 03 04
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 14 lines, work time: <TIME> seconds.
