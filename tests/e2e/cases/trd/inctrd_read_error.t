# An image that ends inside the catalogue before the name is found is a read
# error, reported with the image name.
exit: 2
args: --nologo --tarvex-mode main.asm
=== file short.trd hex
64 61 74 61 20 20 20 20 43 00 00 05 00 01 00 01
=== file main.asm
 inctrd "short.trd","other.C"
=== stdout
@passes 0 0 1
Errors: 1, warnings: 0, compiled: 2 lines, work time: <TIME> seconds.
=== stderr
main.asm(1):: error: [INCTRD] Read error: short.trd
