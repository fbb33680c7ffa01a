# The dv table: expressions, defines, labels, devices, paths, warnings.
programs: zelmar
args: --nologo --tarvex-mode main.asm
=== file main.asm
 lua
  print(dv.calc("2+3"), dv.calc("-1"), _c("6*7"))
  print(dv.get_label("never"), dv.insert_label("made", 5), dv.get_label("made"))
  print(dv.insert_define("d", "1"), dv.insert_define("d", "2"), dv.get_define("d"), dv.get_define("none"))
  print(dv.set_device("ZXSPECTRUM128"), dv.get_device(), dv.set_device("bogus"), dv.get_device())
  print(dv.get_path("main.asm"))
  print(dv.file_exists("main.asm"), dv.file_exists("nothing.here"))
  print(hex.to_hex(255), hex.to_hex(-1), hex.to_dec("0x1f"), bit.bnot(0), bit.blshift(1, 32), bit.brshift(-2, 1))
  dv.warning("look", "here")
 endlua
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
5	4294967295	42
-1	true	5
true	false	2	nil
true	ZXSPECTRUM128	false	nil
main.asm	<CWD>/main.asm
true	false
0xFF	0xFFFFFFFF	31	4294967295	0	4294967295
Pass 3 complete (0 errors).
Pass 4 complete.
Errors: 0, warnings: 1, compiled: 11 lines, work time: <TIME> seconds.
=== stderr
main.asm(9): warning: look: here
