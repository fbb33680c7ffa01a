# A tape block holds at most 65533 bytes (its length field also counts the
# flag and the checksum): that many make the length FFFFh; one more is
# refused at TAPEND and the tape is not created.
exit: 2
=== file main.asm
 tapout "max.tap"
 ds 65533,1
 tapend
 tapout "over.tap"
 ds 65534,1
 tapend
=== stdout
@passes 0 0 1
Errors: 1, warnings: 0, compiled: 7 lines, work time: <TIME> seconds.
=== stderr
main.asm(6):: error: [TAPEND] Block longer than 65533 bytes
=== size max.tap 65537
=== out max.tap at 0
FF FF FF 01 01
=== out max.tap at 65535
01 FE
=== nofile over.tap
=== run tzxlist max.tap
Listing of `max.tap':

--= Block #0 =--
  Block type 0x10 (Standard Speed Data)
  Block duration: <...> sec
  Block length: 65535 bytes
  Datablock length: 65533
  Checksum: 0xfe (PASS)
  Pause length: 1000 ms

Total tape duration: <...>
