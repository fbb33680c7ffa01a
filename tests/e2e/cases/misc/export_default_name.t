# The default export file is the source's path with its file name cut at the
# first '.', plus ".exp": dots in directory names do not cut it.
args: --nologo src.d/prog.v2.asm
=== file src.d/prog.v2.asm
lbl EQU 0ABCDh
 EXPORT lbl
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
Pass 3 complete (0 errors).
Pass 4 complete.
Errors: 0, warnings: 1, compiled: 3 lines, work time: <TIME> seconds.
=== stderr
src.d/prog.v2.asm(2):: warning: [EXPORT] Filename for exportfile was not indicated. Output will be in: src.d/prog.exp
=== out src.d/prog.exp text
lbl: EQU 0x0000ABCD
=== nofile src.exp
