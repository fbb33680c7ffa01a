# Inside a macro expansion the parameters are replaced by the arguments,
# but a define of the same name comes first.
=== file main.asm
 output out.bin
 MACRO m p, q
 db p, q
 ENDM
 m 1, 2
 DEFINE p 7
 m 1, 2
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 10 lines, work time: <TIME> seconds.
=== out out.bin
01 02 07 02
