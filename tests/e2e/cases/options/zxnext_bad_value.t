# --zxnext takes no value or the value cspect, spelt in lower case as every
# option value; any other value ends the program with exit status -3 and
# nothing is written.
args: --raw=out.bin --zxnext=CSPECT main.asm
exit: -3
=== file main.asm
 swapnib
=== stderr
Invalid value in --zxnext=CSPECT
=== nofile out.bin
