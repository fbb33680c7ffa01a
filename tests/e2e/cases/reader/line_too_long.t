# A logical line may hold 2046 characters; one of 2047 stops the program with
# the fatal "Line too long", exit status 2, naming the long line.
exit: 2
=== file main.asm hex
3B 20*2045 0A                  ; line 1: 2046 characters
3B 20*2046 0A                  ; line 2: 2047 characters
=== stderr
main.asm(2):: error: Line too long
