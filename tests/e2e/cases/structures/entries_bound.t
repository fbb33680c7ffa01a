# Empty structures nested twice in the next, level after level, never pass
# the size bound, but their lists of nesting marks double; the first list of
# more than 1048576 members refuses its structure, and the levels after it
# cannot copy it.
exit: 2
=== file main.asm
 struct s0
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
=== stdout
@passes 3 3 3
Errors: 3, warnings: 0, compiled: 83 lines, work time: <TIME> seconds.
=== stderr
main.asm(77):: error: [STRUCT] Structure of more than 1048576 members or field labels: s19
main.asm(80):: error: [STRUCT] Structure of more than 1048576 members or field labels: s19
main.asm(81):: error: [STRUCT] Structure of more than 1048576 members or field labels: s19
