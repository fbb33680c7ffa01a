# After an instance with a label, the local labels that follow belong to
# that label (tab.end), not to its last field, also inside a module and when
# the fields come from nested structures; references to them resolve
# forwards and backwards. The field labels themselves are unchanged. A local
# instance label, like any local label, leaves the parent as it was, and so
# does an instance without a label.
args: --nologo --sym=out.sym --raw=out.bin main.asm
=== file main.asm
 org 8000h
 struct pt
x byte 1
y byte 2
 ends
 struct box
tl pt
br pt
 ends
tab pt
.end
 dw .end
 dw .next
.next nop
 module m
v box
.end
 endmodule
.w pt
.after
 pt
.last
=== out out.bin
01 02           ; tab
02 80           ; dw .end: tab.end
06 80           ; dw .next: tab.next
00              ; tab.next
01 02 01 02     ; m.v
01 02           ; v.w
01 02           ; the unlabelled instance
=== stdout
@passes 0 0 0
Errors: 0, warnings: 0, compiled: 23 lines, work time: <TIME> seconds.
=== out out.sym text
pt: equ 0x00000002
pt.x: equ 0x00000000
pt.y: equ 0x00000001
box: equ 0x00000004
box.tl: equ 0x00000000
box.tl.x: equ 0x00000000
box.tl.y: equ 0x00000001
box.br: equ 0x00000002
box.br.x: equ 0x00000002
box.br.y: equ 0x00000003
tab: equ 0x00008000
tab.x: equ 0x00008000
tab.y: equ 0x00008001
tab.end: equ 0x00008002
tab.next: equ 0x00008006
m.v: equ 0x00008007
m.v.tl: equ 0x00008007
m.v.tl.x: equ 0x00008007
m.v.tl.y: equ 0x00008008
m.v.br: equ 0x00008009
m.v.br.x: equ 0x00008009
m.v.br.y: equ 0x0000800A
m.v.end: equ 0x0000800B
v.w: equ 0x0000800B
v.w.x: equ 0x0000800B
v.w.y: equ 0x0000800C
v.after: equ 0x0000800D
v.last: equ 0x0000800F
