# "--sld=" with nothing after the "=" is refused like "--lst=".
args: main.asm --sld=
exit: -3
=== file main.asm
 nop
=== stderr
No parameters found in --sld=
