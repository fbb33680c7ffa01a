# No address without END, a second comma, a negative address: refused, no
# tape. Without a device the directive reports in pass 3.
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
=== nofile none.tap neg.tap
