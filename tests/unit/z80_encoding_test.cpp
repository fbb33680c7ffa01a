// Encodings of every instruction form, one instruction per row with its
// bytes, assembled under both CPU variants. Rows marked Fake are
// multi-instruction forms: "Z80-STRICT" refuses them with "Illegal
// instruction" and emits nothing.
#include "z80_fixture.h"

namespace z80test {
namespace {

// Selects which half of Check's second pass applies to a row. Same is the first value and also the
// default in Row, so only the exceptions have to be marked in the tables.
enum Strict {
  Same,  // the same bytes under "Z80-STRICT"
  Fake,  // refused under "Z80-STRICT"
};

// An aggregate with defaults: a row of two strings gets Same and an empty rest. To give a rest,
// the third field must be written too, as in {"nop 5", "00", Same, "5"}.
struct Row {
  // Besides being assembled, this text is quoted whole in the refusal Check expects, so spacing
  // and letter case here must match what the report repeats.
  const char* text;
  // Compared as text, so the form counts: upper-case hexadecimal pairs in emission order with one
  // space between them, such as "ED 4B 34 12".
  const char* bytes;
  Strict strict = Same;
  // The empty default is itself a test: the encoder must have read the operands to the end. For a
  // Fake row it is compared under "Z80" only.
  const char* rest = "";  // text left for the line parser
};

// Adds a table runner to the shared fixture. The tests below differ only in their rows and, for
// relative jumps, in the address passed along.
class Z80Encoding : public Z80Encoder {
 protected:
  // N is deduced from the array, so a table needs no end marker and no count, and a plain pointer
  // would not compile. The address matters to rows whose bytes depend on their own position, such
  // as "jr $"; it goes to both assemblies.
  template <size_t N>
  void Check(const Row (&rows)[N], aint address = 0) {
    // The checks are EXPECT, not ASSERT, so a wrong row does not hide the results of the rows
    // after it.
    for (const Row& row : rows) {
      // All rows fail on the same few source lines; the trace puts the instruction text into the
      // failure so the row can be found.
      SCOPED_TRACE(row.text);
      Assembled z80 = Assemble(row.text, ID::Z80, 3, address);
      EXPECT_EQ(z80.bytes, row.bytes);
      // Right bytes are not enough: a row that encodes correctly but also reports something fails
      // here.
      EXPECT_EQ(z80.messages, "");
      EXPECT_EQ(z80.rest, row.rest);
      Assembled strict = Assemble(row.text, ID::Z80_STRICT, 3, address);
      if (row.strict == Same) {
        EXPECT_EQ(strict.bytes, row.bytes);
        EXPECT_EQ(strict.messages, "");
        EXPECT_EQ(strict.rest, row.rest);
      } else {
        // A refusal must come before any output. For "ld bc,de,hl,bc", which is 42 4B 60 69 under
        // "Z80", not even the first pair may be emitted.
        EXPECT_EQ(strict.bytes, "");
        // The whole message buffer is compared, so there must be exactly one report, quoting the
        // full line even when it holds several operand sets. What is left on the line after a
        // refusal is not checked.
        EXPECT_EQ(strict.messages, std::string("error: Illegal instruction: ") + row.text + "\n");
      }
    }
  }
};

// The short names must agree with the long forms tested further down: "exa" gives 08 like "ex
// af,af'", "exd" gives EB like "ex de,hl", and "inf" gives ED 70 like "in f,(c)". In the last two
// rows the blank after the mnemonic is skipped, but a comma stays on the line.
TEST_F(Z80Encoding, FixedForms) {
  static const Row rows[] = {
      {"nop", "00"},
      {"NOP", "00"},
      {"rlca", "07"},
      {"exa", "08"},
      {"rrca", "0F"},
      {"rla", "17"},
      {"rra", "1F"},
      {"daa", "27"},
      {"cpl", "2F"},
      {"scf", "37"},
      {"ccf", "3F"},
      {"halt", "76"},
      {"exx", "D9"},
      {"exd", "EB"},
      {"di", "F3"},
      {"EI", "FB"},
      {"cpi", "ED A1"},
      {"cpir", "ED B1"},
      {"cpd", "ED A9"},
      {"cpdr", "ED B9"},
      {"ini", "ED A2"},
      {"inir", "ED B2"},
      {"ind", "ED AA"},
      {"indr", "ED BA"},
      {"outi", "ED A3"},
      {"otir", "ED B3"},
      {"outd", "ED AB"},
      {"OTDR", "ED BB"},
      {"ldir", "ED B0"},
      {"lddr", "ED B8"},
      {"neg", "ED 44"},
      {"retn", "ED 45"},
      {"reti", "ED 4D"},
      {"rrd", "ED 67"},
      {"rld", "ED 6F"},
      {"inf", "ED 70"},
      // No operands are read: what follows is the line parser's.
      {"nop 5", "00", Same, "5"},
      {"ldir,1", "ED B0", Same, ",1"},
  };
  Check(rows);
}

// The restart opcode is C7 plus the address, which is a multiple of 8 up to 38h: "rst 28h" gives
// C7 + 28 = EF. A list gives one opcode per address, and 56 is 38h in decimal, hence FF at the end
// of the last row.
TEST_F(Z80Encoding, InterruptModeAndRestarts) {
  static const Row rows[] = {
      {"im 0", "ED 46"}, {"im 1", "ED 56"}, {"IM 2", "ED 5E"}, {"rst 0", "C7"},
      {"rst 8", "CF"},   {"rst 10h", "D7"}, {"rst 18h", "DF"}, {"rst 20h", "E7"},
      {"rst 28h", "EF"}, {"rst 30h", "F7"}, {"RST 38h", "FF"}, {"rst 0,8,56", "C7 CF FF"},
  };
  Check(rows);
}

// A register load is 40h + 8 * destination + source, with B, C, D, E, H, L as 0 to 5, (HL) as 6
// and A as 7: "ld d,e" is 40 + 10 + 3 = 53. Index halves use the codes of H and L behind a DD or
// FD prefix. A displacement is one signed byte, so -2 becomes FE, and a missing one is written as
// 00.
TEST_F(Z80Encoding, EightBitLoads) {
  static const Row rows[] = {
      // Register to register; each register name is matched on its own.
      {"ld a,b", "78"},
      {"LD A,B", "78"},
      {"LD a,B", "78"},
      {"ld b,b", "40"},
      {"ld b,c", "41"},
      {"ld c,d", "4A"},
      {"ld d,e", "53"},
      {"ld e,h", "5C"},
      {"ld h,l", "65"},
      {"ld l,a", "6F"},
      {"ld a,a", "7F"},
      {"ld h,a", "67"},
      {"ld  a , l", "7D"},
      // Index halves, under every alias.
      {"ld b,ixh", "DD 44"},
      {"ld c,ixl", "DD 4D"},
      {"ld d,iyh", "FD 54"},
      {"ld e,iyl", "FD 5D"},
      {"ld a,ixh", "DD 7C"},
      {"ld a,IXL", "DD 7D"},
      {"ld a,iyh", "FD 7C"},
      {"ld a,iyl", "FD 7D"},
      {"ld b,hx", "DD 44"},
      {"ld b,xh", "DD 44"},
      {"ld b,lx", "DD 45"},
      {"ld c,hy", "FD 4C"},
      {"ld c,YL", "FD 4D"},
      {"ld e,ly", "FD 5D"},
      // Through HL and the index registers.
      {"ld a,(hl)", "7E"},
      {"ld b,(hl)", "46"},
      {"ld l,(hl)", "6E"},
      {"ld a,[hl]", "7E"},
      {"ld b,(ix+5)", "DD 46 05"},
      {"ld c,(iy-2)", "FD 4E FE"},
      {"ld a,(ix)", "DD 7E 00"},
      {"ld a,[ix]", "DD 7E 00"},
      {"ld a,(ix 5)", "DD 7E 05"},
      {"ld h,(ix+127)", "DD 66 7F"},
      {"ld l,(iy-128)", "FD 6E 80"},
      {"ld d,( ix + 0 )", "DD 56 00"},
      {"ld e,[iy+1]", "FD 5E 01"},
      // Immediate values; brackets around a value belong to it for B..L.
      {"ld b,5", "06 05"},
      {"ld c,0FFh", "0E FF"},
      {"ld d,-1", "16 FF"},
      {"ld e,'A'", "1E 41"},
      {"ld h,255", "26 FF"},
      {"ld l,0", "2E 00"},
      {"ld a,10", "3E 0A"},
      {"ld b,(5)", "06 05"},
      {"ld c,(2+3)*2", "0E 0A"},
      // LD A: a parenthesis around the whole operand is a memory address.
      {"ld a,(5)", "3A 05 00"},
      {"ld a,(1234h)", "3A 34 12"},
      {"ld a,( 1234h )", "3A 34 12"},
      {"ld a,((1+2)*3)", "3A 09 00"},
      {"ld a,(2+3)*2", "3E 0A"},
      {"ld a,(1)+(2)", "3E 03"},
      {"ld a,[5]", "3A 05 00"},
      // A bracket inside a character constant does not end the parenthesis.
      {"ld a,(')')", "3A 29 00"},
      {"ld a,(\"(\")", "3A 28 00"},
      {"ld a,('(')+1", "3E 29"},
      {"ld a,(bc)", "0A"},
      {"ld a,(de)", "1A"},
      {"ld a,[de]", "1A"},
      {"ld a,i", "ED 57"},
      {"ld a,r", "ED 5F"},
      {"ld i,a", "ED 47"},
      {"ld r,a", "ED 4F"},
      // Further operand sets.
      {"ld a,b,c,d", "78 4A"},
      {"ld a,(hl),(hl),a", "7E 77"},
  };
  // Check expects an empty rest, so text after a complete load must be read as another load: "ld
  // a,b,c,d" is "ld a,b" and then "ld c,d", giving 78 4A.
  Check(rows);
}

// The prefix turns H and L into the halves of one index register, so "ld ixh,b" is DD plus the 60
// of "ld h,b", and the rows never mix IX with IY halves. There is no load of a half from an
// address, so "ld ixh,(5)" is the value 5, unlike "ld a,(5)"; likewise (1+1)*2 is stored as 04.
TEST_F(Z80Encoding, IndexHalfDestinations) {
  static const Row rows[] = {
      {"ld ixh,b", "DD 60"},    {"ld ixh,c", "DD 61"},      {"ld ixh,d", "DD 62"},         {"ld ixh,e", "DD 63"},
      {"ld ixh,a", "DD 67"},    {"ld ixl,b", "DD 68"},      {"ld ixl,a", "DD 6F"},         {"ld iyh,c", "FD 61"},
      {"ld iyl,e", "FD 6B"},    {"ld ixh,ixh", "DD 64"},    {"ld ixh,ixl", "DD 65"},       {"ld ixl,ixh", "DD 6C"},
      {"ld ixl,ixl", "DD 6D"},  {"ld iyh,iyl", "FD 65"},    {"ld iyl,iyh", "FD 6C"},       {"ld hx,lx", "DD 65"},
      {"ld ixh,5", "DD 26 05"}, {"ld ixl,5", "DD 2E 05"},   {"ld iyh,0", "FD 26 00"},      {"ld iyl,7", "FD 2E 07"},
      {"ld xl,3", "DD 2E 03"},  {"ld ixh,(5)", "DD 26 05"}, {"ld yh,(1+1)*2", "FD 26 04"},
  };
  Check(rows);
}

// Words are stored low byte first, so 1234h appears as 34 12. In the pair loads from (IX+d) the
// high byte comes from d + 1: (ix+5) gives 05 and 06, and (ix-1) gives FF and then 00. "ld
// bc,(hl)" steps HL up for the second byte and back down with the final 2B. HL and IX are
// exchanged over the stack because a DD prefix would turn H and L into IXH and IXL as well.
TEST_F(Z80Encoding, SixteenBitLoads) {
  static const Row rows[] = {
      {"ld bc,1234h", "01 34 12"},
      {"ld de,1", "11 01 00"},
      {"ld hl,0", "21 00 00"},
      {"ld sp,0FFFFh", "31 FF FF"},
      {"ld ix,1234h", "DD 21 34 12"},
      {"ld iy,5", "FD 21 05 00"},
      {"ld bc,-1", "01 FF FF"},
      // Memory; also in square brackets.
      {"ld bc,(1234h)", "ED 4B 34 12"},
      {"ld de,(5)", "ED 5B 05 00"},
      {"ld hl,(8000h)", "2A 00 80"},
      {"ld sp,(1234h)", "ED 7B 34 12"},
      {"ld ix,(1234h)", "DD 2A 34 12"},
      {"ld iy,(5)", "FD 2A 05 00"},
      {"ld bc,[1234h]", "ED 4B 34 12"},
      {"ld hl,[1]", "2A 01 00"},
      {"ld sp,[2]", "ED 7B 02 00"},
      {"ld ix,[3]", "DD 2A 03 00"},
      {"ld iy,[3]", "FD 2A 03 00"},
      {"ld de,((1+2)*3)", "ED 5B 09 00"},
      {"ld hl,(')')", "2A 29 00"},
      {"ld ix,(')')", "DD 2A 29 00"},
      // A parenthesis that is only part of the value.
      {"ld hl,(1)+1", "21 02 00"},
      {"ld bc,(2)*2", "01 04 00"},
      {"ld ix,(1)+1", "DD 21 02 00"},
      // LD SP makes no such test: any bracket starts a memory address.
      {"ld sp,(1)+1", "ED 7B 01 00", Same, "+1"},
      {"ld sp,hl", "F9"},
      {"ld sp,ix", "DD F9"},
      {"ld sp,iy", "FD F9"},
      // Register to register: two eight-bit loads, high byte first.
      {"ld bc,bc", "40 49", Fake},
      {"ld bc,de", "42 4B", Fake},
      {"ld bc,hl", "44 4D", Fake},
      {"ld de,bc", "50 59", Fake},
      {"ld de,de", "52 5B", Fake},
      {"ld de,hl", "54 5D", Fake},
      {"ld hl,bc", "60 69", Fake},
      {"ld hl,de", "62 6B", Fake},
      {"ld hl,hl", "64 6D", Fake},
      {"ld bc,ix", "DD 44 DD 4D", Fake},
      {"ld de,ix", "DD 54 DD 5D", Fake},
      {"ld bc,iy", "FD 44 FD 4D", Fake},
      {"ld de,iy", "FD 54 FD 5D", Fake},
      // Into an index register: low half first.
      {"ld ix,bc", "DD 69 DD 60", Fake},
      {"ld ix,de", "DD 6B DD 62", Fake},
      {"ld iy,bc", "FD 69 FD 60", Fake},
      {"ld iy,de", "FD 6B FD 62", Fake},
      {"ld ix,ix", "DD 6D DD 64", Fake},
      {"ld iy,iy", "FD 6D FD 64", Fake},
      // Between HL and an index register, or IX and IY: through the stack.
      {"ld hl,ix", "DD E5 E1", Fake},
      {"ld hl,iy", "FD E5 E1", Fake},
      {"ld ix,hl", "E5 DD E1", Fake},
      {"ld iy,hl", "E5 FD E1", Fake},
      {"ld ix,iy", "FD E5 DD E1", Fake},
      {"ld iy,ix", "DD E5 FD E1", Fake},
      // From memory through HL (kept unchanged) and IX/IY: low byte first.
      {"ld bc,(hl)", "4E 23 46 2B", Fake},
      {"ld de,(hl)", "5E 23 56 2B", Fake},
      {"ld de,[hl]", "5E 23 56 2B", Fake},
      {"ld bc,(ix+5)", "DD 4E 05 DD 46 06", Fake},
      {"ld de,(iy+0)", "FD 5E 00 FD 56 01", Fake},
      {"ld hl,(ix+2)", "DD 6E 02 DD 66 03", Fake},
      {"ld hl,(iy)", "FD 6E 00 FD 66 01", Fake},
      {"ld bc,(ix-1)", "DD 4E FF DD 46 00", Fake},
      {"ld bc,[ix+1]", "DD 4E 01 DD 46 02", Fake},
      {"ld bc,de,hl,bc", "42 4B 60 69", Fake},
  };
  Check(rows);
}

// With (IX+d) and an immediate value, the displacement comes first: "ld (ix+1),5" ends in 01 05.
// In "ld (ix+4),hl" the prefix changes only the memory operand, so 75 and 74 still store the real
// L and H. "ld (hl),bc" writes C, steps HL, writes B and steps back, leaving HL as it was.
TEST_F(Z80Encoding, MemoryDestinations) {
  static const Row rows[] = {
      {"ld (bc),a", "02"},
      {"ld (de),a", "12"},
      {"ld [bc],a", "02"},
      {"ld (hl),b", "70"},
      {"ld (hl),c", "71"},
      {"ld (hl),d", "72"},
      {"ld (hl),e", "73"},
      {"ld (hl),h", "74"},
      {"ld (hl),l", "75"},
      {"ld (hl),a", "77"},
      {"ld (hl),5", "36 05"},
      {"ld [hl],0FFh", "36 FF"},
      {"ld (hl),(2+3)*2", "36 0A"},
      {"ld (hl),bc", "71 23 70 2B", Fake},
      {"ld (hl),de", "73 23 72 2B", Fake},
      {"ld (ix+4),b", "DD 70 04"},
      {"ld (iy-1),a", "FD 77 FF"},
      {"ld (ix),h", "DD 74 00"},
      {"ld [iy+2],l", "FD 75 02"},
      {"ld (ix+1),5", "DD 36 01 05"},
      {"ld (iy),0", "FD 36 00 00"},
      {"ld (ix+4),hl", "DD 75 04 DD 74 05", Fake},
      {"ld (ix+0),bc", "DD 71 00 DD 70 01", Fake},
      {"ld (iy-2),de", "FD 73 FE FD 72 FF", Fake},
      {"ld (1234h),a", "32 34 12"},
      {"ld (5),hl", "22 05 00"},
      {"ld (5),bc", "ED 43 05 00"},
      {"ld (5),de", "ED 53 05 00"},
      {"ld (5),sp", "ED 73 05 00"},
      {"ld (5),ix", "DD 22 05 00"},
      {"ld (5),iy", "FD 22 05 00"},
      {"ld [5],a", "32 05 00"},
      {"ld ((1+2)*3),a", "32 09 00"},
      {"ld (hl),a,(bc),a", "77 02"},
  };
  Check(rows);
}

// LDI and LDD read operands only while multi-instruction forms are allowed;
// under "Z80-STRICT" they are the block instructions and leave the operands
// to the line parser.
TEST_F(Z80Encoding, BlockLoadsWithOperands) {
  // Row cannot describe these forms: under "Z80-STRICT" they are not refused but assemble to other
  // bytes and leave other text, so both outcomes are spelled out.
  struct BlockRow {
    const char* text;
    const char* bytes;     // under "Z80"
    const char* plain;     // ED A0 or ED A8 under "Z80-STRICT"
    const char* operands;  // then left on the line
  };
  // The pointer is stepped after each byte moved. "ldi bc,(ix+3)" therefore uses displacement 03
  // for both halves, with DD 23 after each, where "ld bc,(ix+5)" uses 05 and 06 and leaves IX
  // alone. LDD differs from LDI in stepping down: 2B instead of 23 for HL, 0B instead of 03 for
  // BC.
  static const BlockRow rows[] = {
      {"ldi", "ED A0", "ED A0", ""},
      {"ldd", "ED A8", "ED A8", ""},
      {"ldi a,(hl)", "7E 23", "ED A0", "a,(hl)"},
      {"ldd a,(hl)", "7E 2B", "ED A8", "a,(hl)"},
      {"ldi b,(hl)", "46 23", "ED A0", "b,(hl)"},
      {"ldd l,(hl)", "6E 2B", "ED A8", "l,(hl)"},
      {"ldi c,(ix+2)", "DD 4E 02 DD 23", "ED A0", "c,(ix+2)"},
      {"ldd e,(iy-1)", "FD 5E FF FD 2B", "ED A8", "e,(iy-1)"},
      {"ldi a,(bc)", "0A 03", "ED A0", "a,(bc)"},
      {"ldd a,(bc)", "0A 0B", "ED A8", "a,(bc)"},
      {"ldi a,(de)", "1A 13", "ED A0", "a,(de)"},
      {"ldd a,(de)", "1A 1B", "ED A8", "a,(de)"},
      {"ldi a,(ix+1)", "DD 7E 01 DD 23", "ED A0", "a,(ix+1)"},
      {"ldd a,[iy+1]", "FD 7E 01 FD 2B", "ED A8", "a,[iy+1]"},
      {"ldi bc,(hl)", "4E 23 46 23", "ED A0", "bc,(hl)"},
      {"ldi de,(hl)", "5E 23 56 23", "ED A0", "de,(hl)"},
      {"ldi bc,(ix+3)", "DD 4E 03 DD 23 DD 46 03 DD 23", "ED A0", "bc,(ix+3)"},
      {"ldi de,(iy+3)", "FD 5E 03 FD 23 FD 56 03 FD 23", "ED A0", "de,(iy+3)"},
      {"ldi hl,(ix+1)", "DD 6E 01 DD 23 DD 66 01 DD 23", "ED A0", "hl,(ix+1)"},
      {"ldi (bc),a", "02 03", "ED A0", "(bc),a"},
      {"ldd (bc),a", "02 0B", "ED A8", "(bc),a"},
      {"ldi (de),a", "12 13", "ED A0", "(de),a"},
      {"ldd (de),a", "12 1B", "ED A8", "(de),a"},
      {"ldi (hl),b", "70 23", "ED A0", "(hl),b"},
      {"ldd (hl),a", "77 2B", "ED A8", "(hl),a"},
      {"ldi (hl),5", "36 05 23", "ED A0", "(hl),5"},
      {"ldd (hl),5", "36 05 2B", "ED A8", "(hl),5"},
      {"ldi (hl),bc", "71 23 70 23", "ED A0", "(hl),bc"},
      {"ldi (hl),de", "73 23 72 23", "ED A0", "(hl),de"},
      {"ldi (ix+1),b", "DD 70 01 DD 23", "ED A0", "(ix+1),b"},
      {"ldd (iy+1),a", "FD 77 01 FD 2B", "ED A8", "(iy+1),a"},
      {"ldi (ix+2),5", "DD 36 02 05 DD 23", "ED A0", "(ix+2),5"},
      {"ldd (ix+2),5", "DD 36 02 05 DD 2B", "ED A8", "(ix+2),5"},
      {"ldi (ix+1),bc", "DD 71 01 DD 23 DD 70 01 DD 23", "ED A0", "(ix+1),bc"},
      {"ldi (ix+1),de", "DD 73 01 DD 23 DD 72 01 DD 23", "ED A0", "(ix+1),de"},
      {"ldi (iy+1),hl", "FD 75 01 FD 23 FD 74 01 FD 23", "ED A0", "(iy+1),hl"},
      {"ldi a,(hl),b,(hl)", "7E 23 46 23", "ED A0", "a,(hl),b,(hl)"},
      // A register without a form here is consumed: the plain instruction.
      {"ldi sp", "ED A0", "ED A0", "sp"},
      {"ldd hl", "ED A8", "ED A8", "hl"},
  };
  for (const BlockRow& row : rows) {
    SCOPED_TRACE(row.text);
    Assembled z80 = Assemble(row.text, ID::Z80);
    EXPECT_EQ(z80.bytes, row.bytes);
    EXPECT_EQ(z80.messages, "");
    // The operands must be gone from the line here in every row, even for "ldi sp", where they
    // have no effect on the bytes.
    EXPECT_EQ(z80.rest, "");
    Assembled strict = Assemble(row.text, ID::Z80_STRICT);
    EXPECT_EQ(strict.bytes, row.plain);
    EXPECT_EQ(strict.messages, "");
    // The operands must remain complete and unread, starting at their first character, because the
    // strict variant stops right after the mnemonic.
    EXPECT_EQ(strict.rest, row.operands);
  }
}

// The second operand of "ex af" may be missing or lack its apostrophe, and DE and HL may come in
// either order; the opcode stays the same. For the stack forms only the register decides: E3 for
// HL, and the same byte behind DD or FD for IX and IY.
TEST_F(Z80Encoding, Exchanges) {
  static const Row rows[] = {
      {"ex af,af'", "08"},     {"EX AF,AF'", "08"},     {"ex af,af", "08"},   {"ex af", "08"},
      {"ex de,hl", "EB"},      {"ex hl,de", "EB"},      {"ex (sp),hl", "E3"}, {"ex (sp),ix", "DD E3"},
      {"ex (sp),iy", "FD E3"}, {"ex [sp],iy", "FD E3"}, {"ex [sp],hl", "E3"}, {"ex ( sp ) , hl", "E3"},
  };
  Check(rows);
}

// PUSH is C5 and POP is C1, plus 10h times the pair number, with BC, DE, HL, AF as 0 to 3: "push
// hl" is C5 + 20 = E5. In the last row fourteen times IX fills the 28 bytes exactly, so the
// fifteenth register stays on the line with its comma. Before "junk" the comma has already been
// read. Neither case reports anything.
TEST_F(Z80Encoding, StackLists) {
  static const Row rows[] = {
      {"push bc", "C5"},
      {"push de", "D5"},
      {"push hl", "E5"},
      {"push af", "F5"},
      {"push ix", "DD E5"},
      {"push iy", "FD E5"},
      {"pop bc", "C1"},
      {"pop de", "D1"},
      {"pop hl", "E1"},
      {"pop af", "F1"},
      {"pop ix", "DD E1"},
      {"pop iy", "FD E1"},
      {"push af,bc,ix", "F5 C5 DD E5"},
      {"pop ix,bc,af", "DD E1 C1 F1"},
      {"pop bc,af", "C1 F1"},
      // The first item that is no stack register ends the list.
      {"push bc,junk", "C5", Same, "junk"},
      // At most 28 bytes are collected; the rest is the line parser's.
      {"push ix,ix,ix,ix,ix,ix,ix,ix,ix,ix,ix,ix,ix,ix,bc",
       "DD E5 DD E5 DD E5 DD E5 DD E5 DD E5 DD E5 DD E5 DD E5 DD E5 DD E5 DD E5 DD E5 DD E5", Same, ",bc"},
  };
  Check(rows);
}

// With --reversepop the registers are popped in the reverse of the written
// order, each register's bytes staying in their order.
TEST_F(Z80Encoding, ReversedPop) {
  // Only text and bytes of these rows are used. In "pop hl,de,iy" IY comes out first as FD E1:
  // turning round the single bytes instead would put the prefix behind its opcode.
  static const Row rows[] = {
      {"pop ix,bc,af", "F1 C1 DD E1"},
      {"pop af,bc", "C1 F1"},
      {"pop iy", "FD E1"},
      {"pop hl,de,iy", "FD E1 D1 E1"},
  };
  // Check is not used because this loop calls the reversing handler itself, so the line and the
  // cursor have to be set up by hand for each row.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    // The multi-instruction variant is selected for every row; the strict one is not tried here.
    hw::cpu::Select(ID::Z80);
    pass = 3;
    // The handler reads the global line buffer, so the text is copied there, cut to the buffer's
    // size and always terminated.
    snprintf(line, sizeof line, "%s", row.text);
    // The offset 3 is the length of "pop", so a row with a longer mnemonic would start in the
    // middle of it.
    lp = line + 3;  // the handler reads from after the mnemonic
    nEB = 0;
    hw::cpu::Z80::OpCode_POPreverse();
    // Only the bytes are compared; messages and unread text are not looked at in this test.
    EXPECT_EQ(EmittedBytes(), row.bytes);
  }
}

// The register forms are 80h + 8 * operation + register, with ADD, ADC, SUB, SBC, AND, XOR, OR, CP
// as 0 to 7: "xor l" is 80 + 28 + 5 = AD. The immediate forms are C6h + 8 * operation. No
// operation here reads from a fixed address, so a parenthesis is part of the value: "add a,(2)" is
// C6 02.
TEST_F(Z80Encoding, ArithmeticAndLogic) {
  static const Row rows[] = {
      // Registers, with and without the accumulator for ADD, ADC, SBC.
      {"add a,b", "80"},
      {"add b", "80"},
      {"add a", "87"},
      {"add a,a", "87"},
      {"ADD A,C", "81"},
      {"adc a,c", "89"},
      {"adc c", "89"},
      {"adc a", "8F"},
      {"sub d", "92"},
      {"sub a", "97"},
      {"sbc a,e", "9B"},
      {"sbc e", "9B"},
      {"sbc a", "9F"},
      {"and h", "A4"},
      {"xor l", "AD"},
      {"xor a", "AF"},
      {"or a", "B7"},
      {"or b", "B0"},
      {"cp a", "BF"},
      // Index halves.
      {"add a,ixh", "DD 84"},
      {"add ixl", "DD 85"},
      {"adc a,iyh", "FD 8C"},
      {"sub iyl", "FD 95"},
      {"sbc a,hx", "DD 9C"},
      {"and xl", "DD A5"},
      {"xor yh", "FD AC"},
      {"or ly", "FD B5"},
      {"cp ixh", "DD BC"},
      // (HL) and (IX+d), also in square brackets.
      {"add a,(hl)", "86"},
      {"adc (hl)", "8E"},
      {"sub (hl)", "96"},
      {"sbc a,[hl]", "9E"},
      {"and [hl]", "A6"},
      {"xor (hl)", "AE"},
      {"or (hl)", "B6"},
      {"cp (hl)", "BE"},
      {"add a,(ix+1)", "DD 86 01"},
      {"adc (iy-1)", "FD 8E FF"},
      {"sub (ix)", "DD 96 00"},
      {"sbc a,(iy+2)", "FD 9E 02"},
      {"and (ix+3)", "DD A6 03"},
      {"xor [iy+4]", "FD AE 04"},
      {"or (ix-128)", "DD B6 80"},
      {"cp (iy+127)", "FD BE 7F"},
      // Immediate values, also beginning with a parenthesis.
      {"add a,5", "C6 05"},
      {"add 5", "C6 05"},
      {"adc a,1", "CE 01"},
      {"adc 1", "CE 01"},
      {"sub 2", "D6 02"},
      {"sbc a,3", "DE 03"},
      {"and 0Fh", "E6 0F"},
      {"and (1+2)*3", "E6 09"},
      {"xor 0FFh", "EE FF"},
      {"or 80h", "F6 80"},
      {"cp 'a'", "FE 61"},
      {"cp -1", "FE FF"},
      {"add a,(2)", "C6 02"},
      // Further operand sets: after SUB, A is the register A.
      {"sub a,b", "97 90"},
      {"and b,c", "A0 A1"},
      {"add a,b,c", "80 81"},
      {"cp 1,2", "FE 01 FE 02"},
  };
  // A leading "a," is the accumulator for ADD, ADC and SBC but an operand for the others: "add
  // a,b,c" is 80 81, adding B and then C, while "sub a,b" is 97 90, subtracting A and then B.
  Check(rows);
}

// The pair number counts in steps of 10h with SP as 3, so "add hl,sp" is 09 + 30 = 39. Behind a
// prefix the place of HL belongs to the index register, hence DD 29 for "add ix,ix". The processor
// has no SUB for HL; B7, "or a", clears the carry so that the following SBC subtracts nothing
// extra.
TEST_F(Z80Encoding, SixteenBitArithmetic) {
  static const Row rows[] = {
      {"add hl,bc", "09"},
      {"add hl,de", "19"},
      {"add hl,hl", "29"},
      {"add hl,sp", "39"},
      {"add ix,bc", "DD 09"},
      {"add ix,de", "DD 19"},
      {"add ix,ix", "DD 29"},
      {"add ix,sp", "DD 39"},
      {"add iy,bc", "FD 09"},
      {"add iy,de", "FD 19"},
      {"add iy,iy", "FD 29"},
      {"ADD IY,SP", "FD 39"},
      {"adc hl,bc", "ED 4A"},
      {"adc hl,de", "ED 5A"},
      {"adc hl,hl", "ED 6A"},
      {"adc hl,sp", "ED 7A"},
      {"sbc hl,bc", "ED 42"},
      {"sbc hl,de", "ED 52"},
      {"sbc hl,hl", "ED 62"},
      {"sbc hl,sp", "ED 72"},
      {"sub hl,bc", "B7 ED 42", Fake},
      {"sub hl,de", "B7 ED 52", Fake},
      {"sub hl,hl", "B7 ED 62", Fake},
      {"sub hl,sp", "B7 ED 72", Fake},
      {"add hl,bc,hl,de", "09 19"},
      {"add a,b,hl,sp", "80 39"},
  };
  Check(rows);
}

// Eight-bit forms are 04h or 05h plus 8 * register, so "inc e" is 04 + 18 = 1C; pairs are 03h or
// 0Bh plus 10h * pair. The last row mixes a pair, a memory byte and an index register to show that
// each list item picks its own form.
TEST_F(Z80Encoding, IncrementsAndDecrements) {
  static const Row rows[] = {
      {"inc b", "04"},
      {"inc c", "0C"},
      {"inc d", "14"},
      {"inc e", "1C"},
      {"inc h", "24"},
      {"inc l", "2C"},
      {"inc a", "3C"},
      {"dec b", "05"},
      {"dec c", "0D"},
      {"dec d", "15"},
      {"dec e", "1D"},
      {"dec h", "25"},
      {"dec l", "2D"},
      {"dec a", "3D"},
      {"inc ixh", "DD 24"},
      {"inc ixl", "DD 2C"},
      {"inc iyh", "FD 24"},
      {"inc iyl", "FD 2C"},
      {"dec ixh", "DD 25"},
      {"dec ixl", "DD 2D"},
      {"dec iyh", "FD 25"},
      {"dec iyl", "FD 2D"},
      {"inc bc", "03"},
      {"inc de", "13"},
      {"inc hl", "23"},
      {"inc sp", "33"},
      {"dec bc", "0B"},
      {"dec de", "1B"},
      {"dec hl", "2B"},
      {"dec sp", "3B"},
      {"inc ix", "DD 23"},
      {"inc iy", "FD 23"},
      {"dec ix", "DD 2B"},
      {"dec iy", "FD 2B"},
      {"inc (hl)", "34"},
      {"dec (hl)", "35"},
      {"inc (ix+1)", "DD 34 01"},
      {"dec (ix-2)", "DD 35 FE"},
      {"inc [iy]", "FD 34 00"},
      {"dec (iy+127)", "FD 35 7F"},
      {"inc b,c", "04 0C"},
      {"dec bc,(hl),ix", "0B 35 DD 2B"},
  };
  Check(rows);
}

// The byte after CB is 8 * operation + register, so "sra l" is 28 + 5 = 2D. With (IX+d) the
// displacement stands before that last byte, and a copy register replaces the 6 of (HL): 16
// becomes 10 for "rl (ix+3),b". In the 16-bit forms the carry has to travel between the halves, so
// left shifts begin with the low register and right shifts with the high one.
TEST_F(Z80Encoding, RotatesAndShifts) {
  static const Row rows[] = {
      {"rlc b", "CB 00"},
      {"rlc a", "CB 07"},
      {"rrc c", "CB 09"},
      {"rl d", "CB 12"},
      {"rr e", "CB 1B"},
      {"sla h", "CB 24"},
      {"sra l", "CB 2D"},
      {"sll a", "CB 37"},
      {"sli b", "CB 30"},
      {"SLI B", "CB 30"},
      {"srl a", "CB 3F"},
      {"rlc (hl)", "CB 06"},
      {"rrc (hl)", "CB 0E"},
      {"rl (hl)", "CB 16"},
      {"rr [hl]", "CB 1E"},
      {"sla (hl)", "CB 26"},
      {"sra (hl)", "CB 2E"},
      {"sll (hl)", "CB 36"},
      {"srl (hl)", "CB 3E"},
      {"rlc (ix+1)", "DD CB 01 06"},
      {"rrc (iy-1)", "FD CB FF 0E"},
      {"rl (ix+3)", "DD CB 03 16"},
      {"rr (ix)", "DD CB 00 1E"},
      {"sla (iy+2)", "FD CB 02 26"},
      {"sra (ix+2)", "DD CB 02 2E"},
      {"sll (ix+2)", "DD CB 02 36"},
      {"srl (iy+5)", "FD CB 05 3E"},
      // The result is also copied into a register.
      {"rl (ix+3),b", "DD CB 03 10"},
      {"rlc (ix+1),a", "DD CB 01 07"},
      {"rrc (iy+1),d", "FD CB 01 0A"},
      {"rr (ix+1),e", "DD CB 01 1B"},
      {"sla (ix+1),h", "DD CB 01 24"},
      {"sra (ix+1),l", "DD CB 01 2D"},
      {"sll (ix+0),l", "DD CB 00 35"},
      {"srl (iy+1),c", "FD CB 01 39"},
      {"rl b,c", "CB 10 CB 11"},
      // 16-bit shifts through two eight-bit ones; SLA HL is ADD HL,HL.
      {"rl bc", "CB 11 CB 10", Fake},
      {"rl de", "CB 13 CB 12", Fake},
      {"rl hl", "CB 15 CB 14", Fake},
      {"rr bc", "CB 18 CB 19", Fake},
      {"rr de", "CB 1A CB 1B", Fake},
      {"rr hl", "CB 1C CB 1D", Fake},
      {"sla bc", "CB 21 CB 10", Fake},
      {"sla de", "CB 23 CB 12", Fake},
      {"sla hl", "29"},
      {"sll bc", "CB 31 CB 10", Fake},
      {"sll de", "CB 33 CB 12", Fake},
      {"sll hl", "CB 35 CB 14", Fake},
      {"sli hl", "CB 35 CB 14", Fake},
      {"sra bc", "CB 28 CB 19", Fake},
      {"sra de", "CB 2A CB 1B", Fake},
      {"sra hl", "CB 2C CB 1D", Fake},
      {"srl bc", "CB 38 CB 19", Fake},
      {"srl de", "CB 3A CB 1B", Fake},
      {"srl hl", "CB 3C CB 1D", Fake},
  };
  // "sla hl" is accepted by both variants because it is one real instruction. A comma after a
  // register starts another shift, as in "rl b,c", but after (IX+d) it names the copy register.
  Check(rows);
}

// The last byte is 40h for BIT, 80h for RES or C0h for SET, plus 8 * bit number + register: "res
// 5,l" is 80 + 28 + 5 = AD. For RES and SET on (IX+d) a register after the comma takes the copy,
// so "set 0,(ix+0),a" ends in C7 instead of C6.
TEST_F(Z80Encoding, BitInstructions) {
  static const Row rows[] = {
      {"bit 0,b", "CB 40"},
      {"bit 7,a", "CB 7F"},
      {"bit 3,(hl)", "CB 5E"},
      {"bit 7,(iy+1)", "FD CB 01 7E"},
      {"bit 0,(ix)", "DD CB 00 46"},
      {"res 0,b", "CB 80"},
      {"res 5,l", "CB AD"},
      {"res 7,(hl)", "CB BE"},
      {"res 1,(ix+2)", "DD CB 02 8E"},
      {"set 0,c", "CB C1"},
      {"set 7,a", "CB FF"},
      {"set 4,(hl)", "CB E6"},
      {"set 6,[iy-1]", "FD CB FF F6"},
      {"set 0,(ix+0),a", "DD CB 00 C7"},
      {"res 2,(iy+3),b", "FD CB 03 90"},
      {"bit 0,a,1,b", "CB 47 CB 48"},
      // BIT has no copy form: a comma starts a further operand set.
      {"bit 1,(ix+1),2,a", "DD CB 01 4E CB 57"},
  };
  Check(rows);
}

// HL may be left out as the first operand: "muluw bc" and "muluw hl,bc" must give the same bytes.
// Neither variant refuses these instructions.
TEST_F(Z80Encoding, Multiplies) {
  static const Row rows[] = {
      {"mulub a,b", "ED C5"},   {"mulub a,c", "ED CD"}, {"mulub d", "ED D5"},     {"mulub e", "ED DD"},
      {"muluw hl,bc", "ED C3"}, {"muluw bc", "ED C3"},  {"muluw hl,sp", "ED F3"}, {"muluw sp", "ED F3"},
  };
  Check(rows);
}

// Conditions count NZ, Z, NC, C, PO, PE, P, M from 0 to 7 in steps of 8, so "jp pe" is C2 + 28 =
// EA; NS and S are other names for P and M. Brackets change nothing for a jump: "jp (hl)" goes to
// the address in HL itself, and "jp (1234h)" is a plain C3. A condition covers one target only, so
// "call nz,1,2" ends with an unconditional CD.
TEST_F(Z80Encoding, JumpsCallsReturns) {
  static const Row rows[] = {
      {"jp 1234h", "C3 34 12"},
      {"jp nz,1234h", "C2 34 12"},
      {"jp z,1", "CA 01 00"},
      {"jp nc,1", "D2 01 00"},
      {"jp c,1234h", "DA 34 12"},
      {"jp po,1", "E2 01 00"},
      {"jp pe,1", "EA 01 00"},
      {"jp p,1", "F2 01 00"},
      {"jp ns,1", "F2 01 00"},
      {"jp m,1", "FA 01 00"},
      {"jp s,1", "FA 01 00"},
      {"JP NZ,1", "C2 01 00"},
      {"jp -1", "C3 FF FF"},
      {"jp 1000h,2000h", "C3 00 10 C3 00 20"},
      {"jp (hl)", "E9"},
      {"jp hl", "E9"},
      {"jp [hl]", "E9"},
      {"jp (ix)", "DD E9"},
      {"jp [ix]", "DD E9"},
      {"jp ix", "DD E9"},
      {"jp (iy)", "FD E9"},
      {"jp iy", "FD E9"},
      {"jp (1234h)", "C3 34 12"},
      {"call 1234h", "CD 34 12"},
      {"call nz,1234h", "C4 34 12"},
      {"call z,1", "CC 01 00"},
      {"call nc,1", "D4 01 00"},
      {"call c,1", "DC 01 00"},
      {"call po,1", "E4 01 00"},
      {"call pe,1", "EC 01 00"},
      {"call p,1", "F4 01 00"},
      {"call m,1", "FC 01 00"},
      {"call nz,1,2", "C4 01 00 CD 02 00"},
      {"ret", "C9"},
      {"ret nz", "C0"},
      {"ret z", "C8"},
      {"ret nc", "D0"},
      {"ret c", "D8"},
      {"ret po", "E0"},
      {"ret pe", "E8"},
      {"ret p", "F0"},
      {"ret m", "F8"},
      {"ret ns", "F0"},
      {"ret s", "F8"},
      {"ret z,nz", "C8 C0"},
      {"ret nc,c", "D0 D8"},
      {"ret 5", "C9", Same, "5"},
  };
  Check(rows);
}

// Displacements count from the address after the instruction; the cases
// are assembled at 8000h.
TEST_F(Z80Encoding, RelativeJumps) {
  // From 8000h the count starts at 8002h: 8081h is 7F ahead and 7F82h is 80h back, the two ends of
  // the signed byte. "$" lies two bytes back, FE. In "jr $,$" the second jump must also be FE,
  // which makes it jump to itself at 8002h.
  static const Row rows[] = {
      {"jr 8081h", "18 7F"},   {"jr 7F82h", "18 80"},   {"jr $", "18 FE"},       {"jr nz,$", "20 FE"},
      {"jr z,8002h", "28 00"}, {"jr nc,$+2", "30 00"},  {"jr c,$", "38 FE"},     {"JR NC,8000h", "30 FE"},
      {"djnz $", "10 FE"},     {"djnz 8081h", "10 7F"}, {"djnz 7F82h", "10 80"}, {"jr $,$", "18 FE 18 FE"},
  };
  // At the default address 0 the targets around 8000h would be far out of reach, so the address is
  // part of what these rows mean.
  Check(rows, 0x8000);
}

// The register forms are ED 40 for IN and ED 41 for OUT, plus 8 * register. Code 6, which is (HL)
// elsewhere, serves F or no register for IN (ED 70) and the constant 0 for OUT (ED 71). A port
// number is a single byte after DB or D3, and the rows use it with A only.
TEST_F(Z80Encoding, Ports) {
  static const Row rows[] = {
      {"in b,(c)", "ED 40"},
      {"in c,(c)", "ED 48"},
      {"in d,(c)", "ED 50"},
      {"in e,(c)", "ED 58"},
      {"in h,(c)", "ED 60"},
      {"in l,(c)", "ED 68"},
      {"in a,(c)", "ED 78"},
      {"in f,(c)", "ED 70"},
      {"in (c)", "ED 70"},
      {"in a,[c]", "ED 78"},
      {"in a,(0FEh)", "DB FE"},
      {"in a,[254]", "DB FE"},
      {"out (c),b", "ED 41"},
      {"out (c),c", "ED 49"},
      {"out (c),d", "ED 51"},
      {"out (c),e", "ED 59"},
      {"out (c),h", "ED 61"},
      {"out (c),l", "ED 69"},
      {"out (c),a", "ED 79"},
      {"out (c),0", "ED 71"},
      {"out (254),a", "D3 FE"},
      {"out [1],a", "D3 01"},
      {"in a,(c),b,(c)", "ED 78 ED 40"},
      {"out (1),a,(c),a", "D3 01 ED 79"},
  };
  // The bracket contents are looked at anew for each operand set, so one line may mix both kinds:
  // "out (1),a,(c),a" gives D3 01 and then ED 79.
  Check(rows);
}

}  // namespace
}  // namespace z80test
