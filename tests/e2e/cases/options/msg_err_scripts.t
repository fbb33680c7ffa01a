# The --msg levels apply to the reports of scripts too: under --msg=err the
# script's warning is left out and its error, which does not end the run, is
# shown; under --msg=none (see msg_none_script_stop) only dv.error, which ends
# the run, would be.
programs: zelmar
args: --msg=err main.asm
exit: 2
=== file main.asm noeol
 lua pass3
  dv.warning("careful")
  x = nil + 1
 endlua
=== stderr
main.asm(3): error: [LUA] attempt to perform arithmetic on a nil value
