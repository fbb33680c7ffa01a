# Structure instances count their bytes like any other emission.
exit: 2
=== file main.asm
 struct big
 ds 65536
 ends
 .1000 big
=== stderr
main.asm(4):: error: Over 16777216 bytes emitted in one pass
