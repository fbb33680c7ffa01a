# A name that breaks the character rule is refused from pass 2 on and
# defines nothing (a value after it has been read already). Only 64
# characters of a name count: a longer definition is reported once, in
# pass 1, and stored cut; a longer reference is reported in every pass from
# pass 2 on and finds the cut name.
exit: 2
args: --nologo --sym=syms.txt main.asm
=== file main.asm
bad-name equ 2
@.x equ 3
label_name_that_goes_on_and_on_beyond_sixty_four_characters_wide_X equ 1
z equ label_name_that_goes_on_and_on_beyond_sixty_four_characters_wide_Y
=== stdout
@passes 1 4 7
Errors: 10, warnings: 0, compiled: 5 lines, work time: <TIME> seconds.
=== stderr
main.asm(3):: error: Label too long: label_name_that_goes_on_and_on_beyond_sixty_four_characters_wide_X
main.asm(1):: error: Invalid labelname: bad-name
main.asm(2):: error: Invalid labelname: .x
main.asm(4):: error: Label too long: label_name_that_goes_on_and_on_beyond_sixty_four_characters_wide
main.asm(1):: error: Invalid labelname: bad-name
main.asm(2):: error: Invalid labelname: .x
main.asm(4):: error: Label too long: label_name_that_goes_on_and_on_beyond_sixty_four_characters_wide
error: Invalid labelname: bad-name
error: Invalid labelname: .x
error: Label too long: label_name_that_goes_on_and_on_beyond_sixty_four_characters_wide
=== out syms.txt text
label_name_that_goes_on_and_on_beyond_sixty_four_characters_wide: equ 0x00000001
z: equ 0x00000001
