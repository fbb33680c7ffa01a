# "--zxnext=" with nothing after the "=" is refused like "--lst=" and
# "--sld=": the value may be left out together with its "=" only. Nothing
# is written.
args: --raw=out.bin main.asm --zxnext=
exit: -3
=== file main.asm
 swapnib
=== stderr
No parameters found in --zxnext=
=== nofile out.bin
