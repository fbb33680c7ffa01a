# Under --msg=none the error of dv.error is shown, as it ends the run (exit
# status 1); the script's warning and its error that lets the run go on are
# not.
programs: zelmar
args: --msg=none main.asm
exit: 1
=== file main.asm noeol
 lua pass3
  dv.warning("careful")
  x = nil + 1
 endlua
 lua pass3
  dv.error("stopped", "by the script")
 endlua
=== stderr
main.asm(6): error: stopped: by the script
