# The limit is a decimal count; anything else is refused like any bad value.
args: --nologo --max-errors=ten main.asm
exit: -3
=== file main.asm
 nop
=== stderr
Invalid value in --max-errors=ten
