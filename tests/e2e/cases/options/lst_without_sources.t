# --lst without a name and without a source file: nothing to name the listing
# after and nothing to assemble, "No inputfile(s)" as without --lst.
args: --nologo --lst
exit: -2
=== stderr
No inputfile(s)
