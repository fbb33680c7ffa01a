# A file that includes itself twice at every level of a counter opens
# hundreds of thousands of files in one pass; every file opened counts as
# 4096 characters, so the pass stops instead of taking minutes (at one of
# the INCLUDE lines).
exit: 2
=== file main.asm
d defl 0
 include "tree.asm"
=== file tree.asm
d defl d+1
 if d < 18
 include "tree.asm"
 include "tree.asm"
 endif
d defl d-1
=== stderr
tree.asm(<N>):: error: Over 67108864 characters of source, macros and repeat blocks in one pass
