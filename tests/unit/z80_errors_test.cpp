// Refused forms and every error of the encoder: the messages in the order
// they are shown, the bytes still emitted, and the text left on the line.
#include "z80_fixture.h"

namespace z80test {
namespace {

// Runs instruction texts through the dispatcher and compares the emitted bytes, the exact messages
// and the text left on the line. Each test lists its cases as static rows and hands them to Check,
// which assembles them one after another in one fixture object. The fixture moves to a new line
// number for every row, so a message limited to once per line can appear again in the next row.
// The pass is part of a case, since some messages are already shown in pass 2 and others only in
// pass 3. The fatal SUB HL forms bypass Check, because they end the process and leave no result to
// compare.
struct ErrorRow {
  const char* text;
  // Upper-case hex pairs with one blank between them, as EmittedBytes writes them. An empty string
  // claims that nothing at all was emitted, which differs from a form emitted with a zero operand.
  const char* bytes;
  // Compared as one string, so both the order and the number of reports count. An empty string
  // claims that the line was silent.
  const char* messages;  // reports without file and line, each ending in a line end
  // Compared after the fixture has skipped blanks, so an expected text must not begin with one.
  // The default claims that the whole line was consumed. Initialization is positional, so a row
  // that sets the pass has to spell this field out, even when it is empty.
  const char* rest = "";
  // Pass 3 shows every message expected here. Rows with 2 or 1 pin down whether a message is
  // already reported earlier.
  int pass = 3;
  // Becomes CurAddress before the dispatch. It matters to the relative jumps, whose distance is
  // measured from it.
  aint address = 0;
};

// SetUp runs once per test, not once per row. What separates the rows is Run, which sets the CPU,
// pass and address, empties the byte list and clears IsSkipErrors each time.
class Z80Errors : public Z80Encoder {
 protected:
  // The array is taken by reference so that N is deduced from the table; rows can be added without
  // a count or an end marker. The CPU variant applies to the whole table.
  template <size_t N>
  void Check(const ErrorRow (&rows)[N], ID cpu = ID::Z80) {
    for (const ErrorRow& row : rows) {
      // All rows fail at the same source lines, so the trace is what names the instruction in a
      // failure report.
      SCOPED_TRACE(row.text);
      Assembled result = Assemble(row.text, cpu, row.pass, row.address);
      // The left side is a std::string, so the characters are compared and not the pointers.
      // EXPECT rather than ASSERT lets the remaining fields and rows still be checked after a
      // mismatch.
      EXPECT_EQ(result.bytes, row.bytes);
      EXPECT_EQ(result.messages, row.messages);
      EXPECT_EQ(result.rest, row.rest);
    }
  }
};

// Mnemonics are matched in one case only, so "Nop" is unknown although "nop" exists, and "ld_a" is
// taken as one word because of the underscore. After an unknown word the rest of the line is
// dropped; without a word it stays in place.
TEST_F(Z80Errors, Dispatch) {
  static const ErrorRow rows[] = {
      {"Nop", "", "error: Unrecognized instruction: Nop\n"},
      {"frobnicate 1,2", "", "error: Unrecognized instruction: frobnicate 1,2\n"},
      {"ld_a b", "", "error: Unrecognized instruction: ld_a b\n"},
      // No word at all: the text stays for the line parser's "Unexpected".
      {"1abc", "", "error: Unrecognized instruction: 1abc\n", "1abc"},
      {"(hl)", "", "error: Unrecognized instruction: (hl)\n", "(hl)"},
      // Shown from pass 3 on only.
      {"Nop", "", "", "", 2},
  };
  Check(rows);
}

// The value is cut to its low bits and still emitted, so the instruction keeps its length: -129
// ends in 7Fh and gives 7F, and -32769 ends in 7FFFh and gives FF 7F, low byte first. Immediates
// warn on the negative side only: 300 is 12Ch and becomes 2C silently. Offsets are reported on
// both sides and already in pass 2, while a missing operand is reported in pass 3 but not in pass
// 2.
TEST_F(Z80Errors, OperandReaders) {
  static const ErrorRow rows[] = {
      {"ld a,(ix+128)", "DD 7E 80", "error: Offset out of range\n"},
      {"ld a,(iy-129)", "FD 7E 7F", "error: Offset out of range\n"},
      {"ld a,(ix+128)", "DD 7E 80", "error: Offset out of range\n", "", 2},
      {"ld b,", "06 00", "error: Operand expected\n"},
      {"ld b,", "06 00", "", "", 2},
      {"ld b,-129", "06 7F", "warning: Bytes lost\n"},
      {"ld bc,-32769", "01 FF 7F", "warning: Bytes lost\n"},
      {"ld b,300", "06 2C", ""},
  };
  Check(rows);
}

// RST accepts the multiples of 8 up to 38h, so 7 and 40h are refused. In "rst 8,7,0" the 8 gives
// C7h + 8 = CF, then the 7 stops the list and the valid 0 after it is not emitted. A missing
// operand counts as 0, hence ED 46 for "im" and C7 for "rst".
TEST_F(Z80Errors, FixedFormsImRst) {
  static const ErrorRow rows[] = {
      {"im 3", "", "error: Illegal instruction: im 3\n"},
      {"im", "ED 46", "error: Operand expected\n"},
      {"rst 7", "", "error: [RST] Illegal operand: rst 7\n"},
      {"rst 40h", "", "error: [RST] Illegal operand: rst 40h\n"},
      {"rst 8,7,0", "CF", "error: [RST] Illegal operand: rst 8,7,0\n"},
      {"rst 7", "", "error: [RST] Illegal operand: rst 7\n", "", 2},
      {"rst", "C7", "error: Operand expected\n"},
  };
  Check(rows);
}

// A refused form emits nothing, consumes the line and quotes the whole text rather than the bad
// operand. H cannot be paired with IXL, because the prefix that selects IXL turns H into IXH, and
// IXH with IYL would need two prefixes at once. The comma matters too: "ld b" is refused here,
// while "ld b," in OperandReaders is already an immediate load with its value missing. In "ld
// a,b,c" the first set gives 78, and the lone c then starts a second set that has no source.
TEST_F(Z80Errors, RefusedLoads) {
  static const ErrorRow rows[] = {
      {"ld b", "", "error: Illegal instruction: ld b\n"},
      {"ld", "", "error: Illegal instruction: ld\n"},
      {"ld ab,b", "", "error: Illegal instruction: ld ab,b\n"},
      {"ld i,b", "", "error: Illegal instruction: ld i,b\n"},
      {"ld r,(hl)", "", "error: Illegal instruction: ld r,(hl)\n"},
      {"ld h,ixl", "", "error: Illegal instruction: ld h,ixl\n"},
      {"ld l,iyh", "", "error: Illegal instruction: ld l,iyh\n"},
      {"ld ixh,iyl", "", "error: Illegal instruction: ld ixh,iyl\n"},
      {"ld ixh,h", "", "error: Illegal instruction: ld ixh,h\n"},
      {"ld iyl,(hl)", "", "error: Illegal instruction: ld iyl,(hl)\n"},
      {"ld ixl,[5]", "", "error: Illegal instruction: ld ixl,[5]\n"},
      {"ld ixh,i", "", "error: Illegal instruction: ld ixh,i\n"},
      {"ld a,f", "", "error: Illegal instruction: ld a,f\n"},
      {"ld a,bc", "", "error: Illegal instruction: ld a,bc\n"},
      {"ld a,ix", "", "error: Illegal instruction: ld a,ix\n"},
      {"ld b,i", "", "error: Illegal instruction: ld b,i\n"},
      {"ld b,[5]", "", "error: Illegal instruction: ld b,[5]\n"},
      {"ld b,(bc)", "", "error: Illegal instruction: ld b,(bc)\n"},
      {"ld a,(sp)", "", "error: Illegal instruction: ld a,(sp)\n"},
      {"ld a,(hl", "", "error: Illegal instruction: ld a,(hl\n"},
      {"ld a,(ix+1]", "", "error: Illegal instruction: ld a,(ix+1]\n"},
      {"ld f,a", "", "error: Illegal instruction: ld f,a\n"},
      {"ld af,bc", "", "error: Illegal instruction: ld af,bc\n"},
      {"ld hl,(hl)", "", "error: Illegal instruction: ld hl,(hl)\n"},
      {"ld bc,(bc)", "", "error: Illegal instruction: ld bc,(bc)\n"},
      {"ld de,(hl", "", "error: Illegal instruction: ld de,(hl\n"},
      {"ld sp,(5", "", "error: Illegal instruction: ld sp,(5\n"},
      {"ld ix,[5", "", "error: Illegal instruction: ld ix,[5\n"},
      {"ld (hl),i", "", "error: Illegal instruction: ld (hl),i\n"},
      {"ld (hl),[5]", "", "error: Illegal instruction: ld (hl),[5]\n"},
      {"ld (ix+1),[5]", "", "error: Illegal instruction: ld (ix+1),[5]\n"},
      {"ld (hl),hl", "", "error: Illegal instruction: ld (hl),hl\n"},
      {"ld (hl),ix", "", "error: Illegal instruction: ld (hl),ix\n"},
      {"ld (ix+1),sp", "", "error: Illegal instruction: ld (ix+1),sp\n"},
      {"ld (ix+1),ixh", "", "error: Illegal instruction: ld (ix+1),ixh\n"},
      {"ld (ix+1),iy", "", "error: Illegal instruction: ld (ix+1),iy\n"},
      {"ld (bc),b", "", "error: Illegal instruction: ld (bc),b\n"},
      {"ld (de),5", "", "error: Illegal instruction: ld (de),5\n"},
      {"ld (1234h),b", "", "error: Illegal instruction: ld (1234h),b\n"},
      {"ld (1234h),af", "", "error: Illegal instruction: ld (1234h),af\n"},
      {"ld (hl) a", "", "error: Illegal instruction: ld (hl) a\n"},
      {"ld (hl,a", "", "error: Illegal instruction: ld (hl,a\n"},
      {"ld a,b,c", "78", "error: Illegal instruction: ld a,b,c\n"},
  };
  // Runs with the default CPU, which allows the multi-instruction forms, so none of these refusals
  // comes from the strict setting.
  Check(rows);
}

// A register name without a form is consumed and a value read after it:
// the value reader finds nothing, and the form is emitted with 0.
TEST_F(Z80Errors, ValuePath) {
  // Which path a wrong register takes depends on the form: "ld (hl),sp" lands here as 36 00, while
  // "ld (hl),hl" is refused outright in RefusedLoads. "out (c),f" ends as ED 71, the form that
  // outputs 0. With brackets, LD, IN and OUT still consume the rest of the line, but JP leaves the
  // closing bracket behind.
  static const ErrorRow rows[] = {
      {"ld bc,sp", "01 00 00", "error: Operand expected\n"}, {"ld de,af", "11 00 00", "error: Operand expected\n"},
      {"ld hl,a", "21 00 00", "error: Operand expected\n"},  {"ld sp,bc", "31 00 00", "error: Operand expected\n"},
      {"ld sp,de", "31 00 00", "error: Operand expected\n"}, {"ld ix,sp", "DD 21 00 00", "error: Operand expected\n"},
      {"ld (hl),sp", "36 00", "error: Operand expected\n"},  {"ld (hl),ixh", "36 00", "error: Operand expected\n"},
      {"ld (hl),af", "36 00", "error: Operand expected\n"},  {"out (c),f", "ED 71", "error: Operand expected\n"},
      {"out (c),ixl", "ED 71", "error: Operand expected\n"},
      // Inside brackets the value reader then meets the closing bracket,
      // which the expression evaluator reports first.
      {"ld (sp),a", "32 00 00", "error: Syntax error: ),a\nerror: Operand expected\n"},
      {"in a,(b)", "DB 00", "error: Syntax error: )\nerror: Operand expected\n"},
      {"out (a),a", "D3 00", "error: Syntax error: ),a\nerror: Operand expected\n"},
      // The target's "Operand expected" is shown once per line, so not after that.
      {"jp (bc)", "C3 00 00", "error: Syntax error: )\n", ")"},
  };
  Check(rows);
}

// A pair load through an index register is two byte loads, the low register at the offset and the
// high one at offset + 1. With 127 the first fits and the second becomes 128, emitted as 80: DD 4E
// 7F loads C, DD 46 80 loads B. The digit ending the load messages differs by pair, 1 for BC, 2
// for DE and 3 for HL; stores have no digit. The BC load is already reported in pass 2, whereas
// the HL store is silent there.
TEST_F(Z80Errors, LoadOffsets) {
  static const ErrorRow rows[] = {
      {"ld bc,(ix+127)", "DD 4E 7F DD 46 80", "error: Offset out of range1\n"},
      {"ld bc,(iy+127)", "FD 4E 7F FD 46 80", "error: Offset out of range1\n"},
      {"ld de,(iy+127)", "FD 5E 7F FD 56 80", "error: Offset out of range2\n"},
      {"ld hl,(ix+127)", "DD 6E 7F DD 66 80", "error: Offset out of range3\n"},
      {"ld bc,(ix+127)", "DD 4E 7F DD 46 80", "error: Offset out of range1\n", "", 2},
      {"ld (ix+127),bc", "DD 71 7F DD 70 80", "error: Offset out of range\n"},
      {"ld (iy+127),de", "FD 73 7F FD 72 80", "error: Offset out of range\n"},
      {"ld (ix+127),hl", "DD 75 7F DD 74 80", "error: Offset out of range\n"},
      {"ld (ix+127),hl", "DD 75 7F DD 74 80", "", "", 2},
  };
  Check(rows);
}

// How much is emitted before the refusal depends on the first operand: "ldi hl,(hl)" emits
// nothing, but "ldi sp,(hl)" has already produced the plain LDI, ED A0, when its remainder is
// refused. Changing which pairs are recognized therefore changes the bytes as well as the message.
TEST_F(Z80Errors, BlockLoads) {
  static const ErrorRow rows[] = {
      {"ldi b,(bc)", "", "error: Illegal instruction: ldi b,(bc)\n"},
      {"ldi a,(sp)", "", "error: Illegal instruction: ldi a,(sp)\n"},
      {"ldi a,(hl", "", "error: Illegal instruction: ldi a,(hl\n"},
      {"ldi a", "", "error: Illegal instruction: ldi a\n"},
      {"ldi (hl),i", "", "error: Illegal instruction: ldi (hl),i\n"},
      {"ldi (hl),[5]", "", "error: Illegal instruction: ldi (hl),[5]\n"},
      {"ldd (iy+1),[5]", "", "error: Illegal instruction: ldd (iy+1),[5]\n"},
      {"ldi (hl),hl", "", "error: Illegal instruction: ldi (hl),hl\n"},
      {"ldi (bc),b", "", "error: Illegal instruction: ldi (bc),b\n"},
      {"ldi (5),a", "", "error: Illegal instruction: ldi (5),a\n"},
      {"ldi hl,(hl)", "", "error: Illegal instruction: ldi hl,(hl)\n"},
      {"ldd (hl),bc", "", "error: Illegal instruction: ldd (hl),bc\n"},
      {"ldd (ix+1),hl", "", "error: Illegal instruction: ldd (ix+1),hl\n"},
      // LDD has no pair loads: the pair is consumed, the plain LDD emitted,
      // and the rest is a further operand set without a form.
      {"ldd bc,(hl)", "ED A8", "error: Illegal instruction: ldd bc,(hl)\n"},
      {"ldd de,(ix+1)", "ED A8", "error: Illegal instruction: ldd de,(ix+1)\n"},
      {"ldi sp,(hl)", "ED A0", "error: Illegal instruction: ldi sp,(hl)\n"},
  };
  Check(rows);
}

// EX takes a single operand set, so a further ",de" stays on the line with its comma. PUSH and POP
// take lists and have already consumed the comma when they stop, which is why only "sp" is left.
// In "pop de,,hl" the empty entry ends the list, so HL is not popped. A bad first register is an
// error, while a bad later one is silent here.
TEST_F(Z80Errors, ExchangesAndStack) {
  static const ErrorRow rows[] = {
      {"ex af,bc", "", "error: Illegal instruction: ex af,bc\n"},
      {"ex hl,bc", "", "error: Illegal instruction: ex hl,bc\n"},
      {"ex de,de", "", "error: Illegal instruction: ex de,de\n"},
      {"ex (sp),de", "", "error: Illegal instruction: ex (sp),de\n"},
      {"ex (hl),sp", "", "error: Illegal instruction: ex (hl),sp\n"},
      {"ex bc,hl", "", "error: Illegal instruction: ex bc,hl\n"},
      // A missing comma is reported from pass 2 on; the empty list's
      // "Illegal instruction" is a second error of the line and not shown.
      {"ex de", "", "error: [EX] Comma expected\n"},
      {"ex hl de", "", "error: [EX] Comma expected\n"},
      {"ex (sp)", "", "error: [EX] Comma expected\n"},
      {"ex de", "", "error: [EX] Comma expected\n", "", 2},
      {"ex de,hl,de", "EB", "", ",de"},
      {"push", "", "error: Illegal instruction: push\n"},
      {"push sp", "", "error: Illegal instruction: push sp\n"},
      {"pop 5", "", "error: Illegal instruction: pop 5\n"},
      // A register that cannot be pushed ends the list and stays on the line.
      {"push bc,sp", "C5", "", "sp"},
      {"pop de,,hl", "D1", "", "hl"},
  };
  Check(rows);
}

// IX and IY replace HL under their prefix, so an addition cannot name HL together with an index
// register, or IX together with IY. "and (bc)" falls through to the immediate form and emits E6
// 00, but "inc (bc)" is refused because INC has no immediate form. The missing-comma message
// carries the mnemonic for ADD, ADC and SBC and none for SUB.
TEST_F(Z80Errors, Arithmetic) {
  static const ErrorRow rows[] = {
      {"add a,hl", "", "error: Illegal instruction: add a,hl\n"},
      {"add a,i", "", "error: Illegal instruction: add a,i\n"},
      {"and [1]", "", "error: Illegal instruction: and [1]\n"},
      {"or (hl", "", "error: Illegal instruction: or (hl\n"},
      {"xor (ix+1", "", "error: Illegal instruction: xor (ix+1\n"},
      {"cp sp", "", "error: Illegal instruction: cp sp\n"},
      {"add ix,hl", "", "error: Illegal instruction: add ix,hl\n"},
      {"add ix,iy", "", "error: Illegal instruction: add ix,iy\n"},
      {"add hl,ix", "", "error: Illegal instruction: add hl,ix\n"},
      {"add hl,af", "", "error: Illegal instruction: add hl,af\n"},
      {"adc ix,bc", "", "error: Illegal instruction: adc ix,bc\n"},
      {"sbc iy,de", "", "error: Illegal instruction: sbc iy,de\n"},
      {"add de,bc", "", "error: Illegal instruction: add de,bc\n"},
      // A register inside brackets other than HL/IX/IY: the value is read after it.
      {"and (bc)", "E6 00", "error: Syntax error: )\nerror: Operand expected\n", ")"},
      {"add hl", "", "error: [ADD] Comma expected\n"},
      {"add ix", "", "error: [ADD] Comma expected\n"},
      {"adc hl", "", "error: [ADC] Comma expected\n"},
      {"sbc hl", "", "error: [SBC] Comma expected\n"},
      {"adc hl", "", "error: [ADC] Comma expected\n", "", 2},
      {"sub hl", "", "error: Comma expected\n"},
      {"inc i", "", "error: Illegal instruction: inc i\n"},
      {"dec af", "", "error: Illegal instruction: dec af\n"},
      {"inc 5", "", "error: Illegal instruction: inc 5\n"},
      {"inc (bc)", "", "error: Illegal instruction: inc (bc)\n"},
      {"dec (hl", "", "error: Illegal instruction: dec (hl\n"},
      {"mulub h", "", "error: Illegal instruction: mulub h\n"},
      {"mulub a", "", "error: Illegal instruction: mulub a\n"},
      {"mulub a,a", "", "error: Illegal instruction: mulub a,a\n"},
      {"muluw hl", "", "error: Illegal instruction: muluw hl\n"},
      {"muluw de", "", "error: Illegal instruction: muluw de\n"},
      {"muluw hl,hl", "", "error: Illegal instruction: muluw hl,hl\n"},
  };
  Check(rows);
}

// SUB HL with a second operand that is not a register pair stops the program
// whatever the CPU variant; the bad text is the register code in hex.
TEST_F(Z80Errors, SubHLWithoutPairIsFatal) {
  // Has no fields for bytes or remaining text, because the process is gone before either could be
  // read back.
  struct FatalRow {
    const char* text;
    // Used as a regular expression that may match anywhere in the child's error output, so the
    // place prefix needs no stripping and text after the match goes unnoticed. The value 5 is no
    // register, and its code -1 prints as ffffffff.
    const char* report;
  };
  static const FatalRow rows[] = {
      {"sub hl,ix", "error: Illegal Z80 Register!: dd"},      {"sub hl,iy", "error: Illegal Z80 Register!: fd"},
      {"sub hl,a", "error: Illegal Z80 Register!: 7"},        {"sub hl,af", "error: Illegal Z80 Register!: 50"},
      {"sub hl,5", "error: Illegal Z80 Register!: ffffffff"},
  };
  for (const FatalRow& row : rows) {
    // Both variants are tried because a valid pair does depend on them: "sub hl,bc" is an ordinary
    // refusal under the strict one, as StrictVariant shows.
    for (ID cpu : {ID::Z80, ID::Z80_STRICT}) {
      SCOPED_TRACE(row.text);
      // The statement runs in a child process, so the exit does not end the test program and the
      // parent's globals stay as they were. It calls Run and not Assemble, whose own capture of
      // the error stream would keep the report from reaching the death test.
      EXPECT_EXIT(Run(row.text, cpu), testing::ExitedWithCode(1), row.report);
    }
  }
}

// The indexed forms put the offset before the last opcode byte, and the low three bits of that
// byte name the copy register. The value 6 there means no copy, so a bad register leaves 06, 0E,
// 16 and so on. For "set 1,(iy+2),i" the byte is C0h + 1*8 + 6 = CE. Only the bad operand is
// quoted, and SLI reports under the name SLL. Bit numbers above 7 are refused, not reduced to
// three bits.
TEST_F(Z80Errors, ShiftsAndBits) {
  static const ErrorRow rows[] = {
      {"rlc bc", "", "error: Illegal instruction: rlc bc\n"},
      {"rrc hl", "", "error: Illegal instruction: rrc hl\n"},
      {"rl ix", "", "error: Illegal instruction: rl ix\n"},
      {"rl sp", "", "error: Illegal instruction: rl sp\n"},
      {"sla ixh", "", "error: Illegal instruction: sla ixh\n"},
      {"srl 5", "", "error: Illegal instruction: srl 5\n"},
      // A bad copy register: the form without it, and the rest of the line quiet.
      {"rlc (ix+1),f", "DD CB 01 06", "error: [RLC] Illegal operand: f\n", "f"},
      {"rrc (ix+1),i", "DD CB 01 0E", "error: [RRC] Illegal operand: i\n", "i"},
      {"rl (ix+3),5", "DD CB 03 16", "error: [RL] Illegal operand: 5\n", "5"},
      {"rr (iy+1),hl", "FD CB 01 1E", "error: [RR] Illegal operand: hl\n", "hl"},
      {"sla (ix+1),ixh", "DD CB 01 26", "error: [SLA] Illegal operand: ixh\n", "ixh"},
      {"sra (ix+1),(hl)", "DD CB 01 2E", "error: [SRA] Illegal operand: (hl)\n", "(hl)"},
      {"sll (ix+1),r", "DD CB 01 36", "error: [SLL] Illegal operand: r\n", "r"},
      {"sli (ix+1),r", "DD CB 01 36", "error: [SLL] Illegal operand: r\n", "r"},
      {"srl (ix+1), sp", "DD CB 01 3E", "error: [SRL] Illegal operand: sp\n", "sp"},
      {"res 0,(ix+1),hl", "DD CB 01 86", "error: [RES] Illegal operand: hl\n", "hl"},
      {"set 1,(iy+2),i", "FD CB 02 CE", "error: [SET] Illegal operand: i\n", "i"},
      {"rl (ix+3),5", "DD CB 03 16", "", "5", 1},
      {"bit 8,a", "", "error: Illegal instruction: bit 8,a\n"},
      {"set 255,(hl)", "", "error: Illegal instruction: set 255,(hl)\n"},
      {"bit 0", "", "error: Illegal instruction: bit 0\n"},
      {"bit 0,i", "", "error: Illegal instruction: bit 0,i\n"},
      {"res 1,ix", "", "error: Illegal instruction: res 1,ix\n"},
      {"bit 1,5", "", "error: Illegal instruction: bit 1,5\n"},
  };
  Check(rows);
}

// The distance counts from the address after the two-byte instruction: at 8000h, 8082h - 8002h =
// 128 and 7F81h - 8002h = -129, each one step outside the range. The offset is then emitted as 00,
// not as the cut distance. DJNZ reports this already in pass 2, JR only later. Absolute targets
// keep their low word, so 12345h gives 45 23. A missing target still emits the unconditional JR or
// JP, but nothing once a condition was read.
TEST_F(Z80Errors, Jumps) {
  static const ErrorRow rows[] = {
      {"jr pe,0", "", "error: [JR] Illegal condition\n"},
      {"jr po,0", "", "error: [JR] Illegal condition\n"},
      {"jr p,0", "", "error: [JR] Illegal condition\n"},
      {"jr m,0", "", "error: [JR] Illegal condition\n"},
      {"jr ns,0", "", "error: [JR] Illegal condition\n", "", 2},
      {"jr 8082h", "18 00", "error: [JR] Target out of range (128)\n", "", 3, 0x8000},
      {"jr 7F81h", "18 00", "error: [JR] Target out of range (-129)\n", "", 3, 0x8000},
      {"jr 8082h", "18 00", "", "", 2, 0x8000},
      {"jr c,0", "38 00", "error: [JR] Target out of range (-32770)\n", "", 3, 0x8000},
      {"djnz 8082h", "10 00", "error: [DJNZ] Target out of range (128)\n", "", 3, 0x8000},
      {"djnz 8082h", "10 00", "error: [DJNZ] Target out of range (128)\n", "", 2, 0x8000},
      {"jr", "18 00", "error: Operand expected\n"},
      {"djnz", "10 00", "error: Operand expected\n"},
      {"jr nz", "", "error: Operand expected\n"},
      {"jr z 5", "", "error: Illegal instruction: jr z 5\n"},
      {"jp 10000h", "C3 00 00", "warning: [JP] Bytes lost\n"},
      {"jp 10000h", "C3 00 00", "warning: [JP] Bytes lost\n", "", 2},
      {"call 12345h", "CD 45 23", "warning: [CALL] Bytes lost\n"},
      {"jp", "C3 00 00", "error: Operand expected\n"},
      {"call z", "", "error: Operand expected\n"},
      {"jp z", "", "error: Operand expected\n"},
      {"jp [1234h]", "", "error: Illegal instruction: jp [1234h]\n"},
      {"jp (hl", "", "error: Illegal instruction: jp (hl\n"},
      {"jp (ix+1)", "", "error: Illegal instruction: jp (ix+1)\n"},
      {"jp bc", "", "error: Illegal instruction: jp bc\n"},
      {"jp nz,1,bc", "C2 01 00", "error: Illegal instruction: jp nz,1,bc\n"},
  };
  Check(rows);
}

// An immediate port goes only with A, so "in b,(5)" and "out (254),b" have no encoding, while port
// (c) takes other registers. The sole value that can be written to (c) is 0, which is why "out
// (c),1" is refused. No row here emits a byte or leaves text behind.
TEST_F(Z80Errors, Ports) {
  static const ErrorRow rows[] = {
      {"in b,(5)", "", "error: Illegal instruction: in b,(5)\n"},
      {"in (5)", "", "error: Illegal instruction: in (5)\n"},
      {"in a,(c", "", "error: Illegal instruction: in a,(c\n"},
      {"in a,(5", "", "error: Illegal instruction: in a,(5\n"},
      {"in sp,(c)", "", "error: Illegal instruction: in sp,(c)\n"},
      {"in a (c)", "", "error: Illegal instruction: in a (c)\n"},
      {"in a,c", "", "error: Illegal instruction: in a,c\n"},
      {"out (c),1", "", "error: Illegal instruction: out (c),1\n"},
      {"out (254),b", "", "error: Illegal instruction: out (254),b\n"},
      {"out (c)", "", "error: Illegal instruction: out (c)\n"},
      {"out 5,a", "", "error: Illegal instruction: out 5,a\n"},
      {"out (5,a", "", "error: Illegal instruction: out (5,a\n"},
      {"out (5) a", "", "error: Illegal instruction: out (5) a\n"},
  };
  Check(rows);
}

// Multi-instruction forms are refused under "Z80-STRICT" before any of their
// own messages; the real instructions around them still assemble.
TEST_F(Z80Errors, StrictVariant) {
  // The offset rows would give "Offset out of range" in LoadOffsets; here the refusal comes first
  // and nothing is emitted. In "ld a,b,bc,de" the 78 is the real LD A,B, and the pair load after
  // it is refused. "sla hl" passes because it is one real instruction, 29 (ADD HL,HL), but
  // shifting BC takes more than one.
  static const ErrorRow rows[] = {
      {"ld bc,(ix+127)", "", "error: Illegal instruction: ld bc,(ix+127)\n"},
      {"ld (ix+127),hl", "", "error: Illegal instruction: ld (ix+127),hl\n"},
      {"sub hl,bc", "", "error: Illegal instruction: sub hl,bc\n"},
      {"ld a,b,bc,de", "78", "error: Illegal instruction: ld a,b,bc,de\n"},
      {"sla hl,bc", "29", "error: Illegal instruction: sla hl,bc\n"},
  };
  // Run selects the CPU again for every row, so the strict setting does not carry over into tests
  // that go through Run later.
  Check(rows, ID::Z80_STRICT);
}

}  // namespace
}  // namespace z80test
