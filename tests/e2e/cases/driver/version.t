# --version prints the logo line and returns 0 without assembling the file
# named with it, also after the file name and with --nologo.
args: main.asm --nologo --version
=== file main.asm
 frob
=== stdout
Zelmar Z80 Cross-Assembler v1.8 alpha 5 (build 2018-02-28)
