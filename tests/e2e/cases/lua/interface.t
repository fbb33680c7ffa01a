# The dv table: expressions, defines, labels, devices, paths, warnings; the
# bit and hex helpers with the errors they raise. An expression that fails
# gives 0 and reports its own error. A nil name finds and makes nothing.
programs: zelmar
exit: 2
args: --nologo --tarvex-mode main.asm
=== file main.asm
 lua
  print(dv.calc("2+3"), dv.calc("-1"), _c("6*7"), dv.calc("nolabel"))
  print(dv.get_label("never"), dv.insert_label("made", 5), dv.get_label("made"))
  print(dv.insert_label("made", 6), dv.insert_label("v", 1, false, true), dv.insert_label("v", 2), dv.get_label("v"))
  print(dv.insert_define("d", "1"), dv.insert_define("d", "2"), dv.get_define("d"), dv.get_define("none"))
  print(dv.set_device("ZXSPECTRUM128"), dv.get_device(), dv.set_device("bogus"), dv.get_device(), dv.set_device(nil))
  print(dv.get_path("main.asm"))
  print(dv.get_path("main.asm", "second"))
  print(dv.current_path, dv.warning_count)
  print(dv.file_exists("main.asm"), dv.file_exists("nothing.here"))
  print(dv.get_define(nil), dv.get_label(nil), dv.insert_define(nil, "x"), dv.insert_label(nil, 1), dv.file_exists(nil), _c(nil))
  print(hex.to_hex(255), hex.to_hex(-1), hex.to_dec("0x1f"), bit.bnot(0), bit.blshift(1, 32), bit.brshift(-2, 1))
  print(bit.band(12, 10), bit.bor(12, 10), bit.bxor(12, 10), bit.bxor2(12, 10), bit.blogic_rshift(-16, 28), bit.brshift(16, 2), #bit.tobits(0), bit.tonumb({1, 0, 1}), hex.to_hex(0), hex.to_dec("0x-1"), hex.to_dec("0x"))
  local function why(f, ...) local _, e = pcall(f, ...) return (string.match(e, "%d: (.*)$")) end
  print(why(bit.tobits, 1.5), why(bit.brshift, 2.5, 1), why(hex.to_hex, "a"), why(hex.to_hex, 0.5), why(hex.to_dec, 5), why(hex.to_dec, "12"))
  dv.warning("look", "here")
  print(dv.warning_count, dv.get_define("_WARNINGS"))
 endlua
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
5	4294967295	42	0
-1	true	5
false	true	true	2
true	false	2	nil
true	ZXSPECTRUM128	false	nil	true
main.asm	<CWD>/main.asm
second	<CWD>/main.asm
<CWD>	0
true	false
nil	-1	false	false	false	0
0xFF	0xFFFFFFFF	31	4294967295	0	4294967295
8	14	6	6	15	4	0	5	0x0	nil	nil
trying to use bitwise operation on non-integer!	trying to use bitwise operation on non-integer!	non-number type passed in.	trying to apply bitwise operation on non-integer!	non-string type passed in.	wrong hex format, should lead by 0x or 0X.
1	1
Pass 3 complete (1 errors).
Pass 4 complete.
Errors: 1, warnings: 1, compiled: 19 lines, work time: <TIME> seconds.
=== stderr
main.asm(18):: error: Label not found: nolabel
main.asm(16): warning: look: here
