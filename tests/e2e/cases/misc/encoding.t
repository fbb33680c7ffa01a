# ENCODING dos converts the bytes of the following lines from code page 1251
# to 866 (E0 becomes A0); win turns the conversion off.
args: --nologo --tarvex-mode --raw=out.bin main.asm
exit: 2
=== file main.asm
 ENCODING "DOS"
 db "à"
 ENCODING win ; back
 db "à"
 ENCODING ""
 ENCODING koi8
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
Pass 3 complete (2 errors).
Pass 4 complete.
Errors: 4, warnings: 0, compiled: 7 lines, work time: <TIME> seconds.
=== stderr
main.asm(5):: error: [ENCODING] Syntax error. No parameters: ENCODING ""
main.asm(6):: error: [ENCODING] Syntax error. Bad parameter: ENCODING koi8
error: [ENCODING] Syntax error. No parameters: ENCODING ""
error: [ENCODING] Syntax error. Bad parameter: ENCODING koi8
=== out out.bin hex
A0 E0
