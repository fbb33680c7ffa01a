# A tape that cannot be opened or written is an error naming the directive
# (reported once, in pass 3), and the run goes on to its other files.
exit: 2
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum48
 emptytap "nodir/a.tap"
 savetap "nodir/b.tap",code,"x",0,1
 savetap "/dev/full",headless,0,1
 tapout "nodir/c.tap"
 tapend
 tapout "/dev/full"
 nop
 tapend
 savebin "mem.bin",0,1
=== stdout
@passes 0 0 5
Errors: 5, warnings: 0, compiled: 11 lines, work time: <TIME> seconds.
=== stderr
main.asm(2):: error: [EMPTYTAP] Error opening file for writing: nodir/a.tap
main.asm(3):: error: [SAVETAP] Error opening file for writing: nodir/b.tap
main.asm(4):: error: [SAVETAP] Error writing file (Disk full?): /dev/full
main.asm(6):: error: [TAPEND] Error opening file for writing: nodir/c.tap
main.asm(9):: error: [TAPEND] Error writing file (Disk full?): /dev/full
=== out mem.bin
00
=== nofile nodir
