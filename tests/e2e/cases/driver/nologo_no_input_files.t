# --nologo alone: no logo, only "No inputfile(s)" and exit status -2.
args: --nologo
exit: -2
=== stderr
No inputfile(s)
