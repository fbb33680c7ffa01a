# The deepest chain of defines that an ordinary line may use (19 levels; 20
# stop the assembly with "Over 20 defines nested") also works on the last
# line of a definition: the ENDS line after it counts its substitutions as
# a line of its own.
args: --nologo --raw=out.bin main.asm
=== file main.asm
 define A1 A2
 define A2 A3
 define A3 A4
 define A4 A5
 define A5 A6
 define A6 A7
 define A7 A8
 define A8 A9
 define A9 A10
 define A10 A11
 define A11 A12
 define A12 A13
 define A13 A14
 define A14 A15
 define A15 A16
 define A16 A17
 define A17 A18
 define A18 A19
 define A19 5
 struct s
x byte A1
 ends
 s
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 24 lines, work time: <TIME> seconds.
=== out out.bin
05
