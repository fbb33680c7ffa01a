# Scripts map pages and slots (with the range checks of PAGE and SLOT),
# write disk images with TR-DOS names built from the script's names, and
# save snapshots.
programs: zelmar
exit: 2
args: --nologo --tarvex-mode main.asm
=== file main.asm
 device zxspectrum128
 org 4000h
 lua
  print(dv.set_slot(1), dv.set_page(3), dv.set_page(8), dv.set_slot(-1))
  dv.add_byte(7)
  print(zx.trdimage_create("d.trd"), zx.trdimage_add_file("d.trd", "prog.C", 0x4000, 1, 0))
  print(zx.trdimage_add_file("d.trd", "loader", 0x4000, 1, 0))
  print(zx.save_snapshot_sna128("s.sna", 0x8000))
 endlua
=== stdout
Pass 1 complete (0 errors).
Pass 2 complete (0 errors).
true	true	false	false
1	1
1
1
Pass 3 complete (2 errors).
Pass 4 complete.
Errors: 2, warnings: 0, compiled: 10 lines, work time: <TIME> seconds.
=== stderr
main.asm(9):: error: dv.set_page: page number must be in range 0..7
main.asm(9):: error: dv.set_slot: negative slot number are not allowed: 
=== out d.trd at 0
70 72 6F 67 20 20 20 20 43 00 40 01 00 01 00 01
6C 6F 61 64 65 72 20 20 20 00 40 01 00 01 01 01
=== out d.trd at 0x1000
07
=== size s.sna 131103
=== out s.sna at 0xC01B
00 80 17 00
