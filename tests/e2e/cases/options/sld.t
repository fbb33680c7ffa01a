# --sld and --sld=FILE are accepted so that build scripts run; no such file
# is written, and one warning (however often the option is given) says so
# before pass 1. It is counted, and the exit status stays 0.
args: --nologo --sld=game.sld --raw=out.bin main.asm --sld
=== file main.asm
 nop
=== stdout
@passes 0 0 0
Errors: 0, warnings: 1, compiled: 2 lines, work time: <TIME> seconds.
=== stderr
warning: Source-level debug file not written: --sld
=== out out.bin
00
=== nofile game.sld main.sld
