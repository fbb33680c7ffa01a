# Options without any source file name: the logo, then "No inputfile(s)" on the
# standard error stream and exit status -2.
args: -Iinc --lstlab
exit: -2
=== stdout
Zelmar Z80 Cross-Assembler v1.8 alpha 5 (build 2018-02-28)
=== stderr
No inputfile(s)
