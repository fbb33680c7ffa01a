# A name that breaks the character rule is refused from pass 2 on and
# defines nothing (the statement after it is still assembled). Only 64
# characters of a name count: a longer definition is reported once, in
# pass 1, and stored cut; a longer reference is reported in every pass from
# pass 2 on and finds the cut name.
exit: 2
args: --nologo --sym=syms.txt main.asm
=== file main.asm
 output out.bin
bad-name nop
@.x nop
label_name_that_goes_on_and_on_beyond_sixty_four_characters_wide_X equ 1
z equ label_name_that_goes_on_and_on_beyond_sixty_four_characters_wide_Y
=== stdout
@passes 1 4 7
Errors: 10, warnings: 0, compiled: 6 lines, work time: <TIME> seconds.
=== stderr
main.asm(4):: error: Label too long: label_name_that_goes_on_and_on_beyond_sixty_four_characters_wide_X
main.asm(2):: error: Invalid labelname: bad-name
main.asm(3):: error: Invalid labelname: .x
main.asm(5):: error: Label too long: label_name_that_goes_on_and_on_beyond_sixty_four_characters_wide
main.asm(2):: error: Invalid labelname: bad-name
main.asm(3):: error: Invalid labelname: .x
main.asm(5):: error: Label too long: label_name_that_goes_on_and_on_beyond_sixty_four_characters_wide
error: Invalid labelname: bad-name
error: Invalid labelname: .x
error: Label too long: label_name_that_goes_on_and_on_beyond_sixty_four_characters_wide
=== out out.bin
00 00
=== out syms.txt text
label_name_that_goes_on_and_on_beyond_sixty_four_characters_wide: equ 0x00000001
z: equ 0x00000001
