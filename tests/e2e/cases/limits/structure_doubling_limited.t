# Thirty structures that each hold two of the one before would double their
# size at every level; the structure of level 17 would pass 65536 bytes and
# is refused, so the chain stops there in a few milliseconds and within a
# limited address space.
limit-as: 268435456
exit: 2
=== file main.asm
 struct s0
 byte 0
 ends
 struct s1
 s0
 s0
 ends
 struct s2
 s1
 s1
 ends
 struct s3
 s2
 s2
 ends
 struct s4
 s3
 s3
 ends
 struct s5
 s4
 s4
 ends
 struct s6
 s5
 s5
 ends
 struct s7
 s6
 s6
 ends
 struct s8
 s7
 s7
 ends
 struct s9
 s8
 s8
 ends
 struct s10
 s9
 s9
 ends
 struct s11
 s10
 s10
 ends
 struct s12
 s11
 s11
 ends
 struct s13
 s12
 s12
 ends
 struct s14
 s13
 s13
 ends
 struct s15
 s14
 s14
 ends
 struct s16
 s15
 s15
 ends
 struct s17
 s16
 s16
 ends
 struct s18
 s17
 s17
 ends
 struct s19
 s18
 s18
 ends
 struct s20
 s19
 s19
 ends
 struct s21
 s20
 s20
 ends
 struct s22
 s21
 s21
 ends
 struct s23
 s22
 s22
 ends
 struct s24
 s23
 s23
 ends
 struct s25
 s24
 s24
 ends
 struct s26
 s25
 s25
 ends
 struct s27
 s26
 s26
 ends
 struct s28
 s27
 s27
 ends
 struct s29
 s28
 s28
 ends
 struct s30
 s29
 s29
 ends
 s30
=== stdout
@passes 3 3 3
Errors: 3, warnings: 0, compiled: 125 lines, work time: <TIME> seconds.
=== stderr
main.asm(70):: error: [STRUCT] Structure larger than 65536 bytes: s17
main.asm(73):: error: [STRUCT] Structure larger than 65536 bytes: s17
main.asm(74):: error: [STRUCT] Structure larger than 65536 bytes: s17
