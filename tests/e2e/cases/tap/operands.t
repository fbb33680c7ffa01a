# No address without END, a second comma, a negative address: refused, no
# tape. A SAVETAP above DEVICE still finds the device in pass 3, because the
# selection survives from the passes before: it writes a tape of the empty
# memory (BASIC blocks, loader blocks and an empty main block).
exit: 2
args: --nologo --tarvex-mode main.asm
=== file main.asm
 savetap "plain.tap",8000h
 device zxspectrum48
 savetap "none.tap"
 savetap "neg.tap",-5
=== stdout
@passes 0 0 2
Errors: 4, warnings: 0, compiled: 5 lines, work time: <TIME> seconds.
=== stderr
main.asm(3):: error: [SAVETAP] Syntax error. No parameters: savetap "none.tap"
main.asm(4):: error: [SAVETAP] Negative values are not allowed: savetap "neg.tap",-5
error: [SAVETAP] Syntax error. No parameters: savetap "none.tap"
error: [SAVETAP] Negative values are not allowed: savetap "neg.tap",-5
=== size plain.tap 138
=== nofile none.tap neg.tap
