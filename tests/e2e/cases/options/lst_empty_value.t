# "--lst=" with nothing after the "=" is refused, as for every option whose
# value may be left out: an empty name is more likely a mistake than a wish
# for the default name. Nothing is written.
args: main.asm --lst=
exit: -3
=== file main.asm
 nop
=== stderr
No parameters found in --lst=
=== nofile main.lst
