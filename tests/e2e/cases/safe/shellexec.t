# Under --safe SHELLEXEC stops the run in the first pass that reaches it,
# before any command runs or any file is written.
args: --nologo --safe --tarvex-mode main.asm
exit: 4
=== file main.asm
 output "out.bin"
 nop
 SHELLEXEC "touch", "made.txt"
=== stderr
main.asm(3):: error: [SHELLEXEC] Not allowed with --safe: touch
=== nofile made.txt out.bin
