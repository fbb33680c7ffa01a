// The encoder's front: the mnemonic table and the operand readers, as tables
// of {text, result, where the cursor stops}.
#include <cctype>

#include "z80_fixture.h"

namespace z80test {
namespace {

using namespace hw::cpu::Z80;

// Calls the operand readers and the mnemonic table directly, mostly without the dispatcher in
// between. A reader takes the cursor by reference, returns a code or value and moves the cursor
// past what it consumed, so the tests check the result and the remaining text together. Register
// and condition names are tried on local copies of the text; the value readers also report errors,
// so their tests set the pass, advance the line number and capture the error stream. Two further
// tests cover CPU selection and the order in which POP emits its list.
struct ReadRow {
  const char* text;
  int code;
  const char* rest;  // the text at the cursor afterwards
};

// A name counts only if it is wholly in one case and is not followed by a label character, so that
// labels such as "a1" or "hlx" are not mistaken for registers. The apostrophe is no label
// character, which leaves it in place after AF. On failure the cursor also gives back the skipped
// blanks, so another reader can start from the same position.
TEST(Z80Operands, GetRegisterReadsEveryNameInOneCase) {
  static const ReadRow rows[] = {
      {"a", Z80_A, ""},
      {"b", Z80_B, ""},
      {"c", Z80_C, ""},
      {"d", Z80_D, ""},
      {"e", Z80_E, ""},
      {"h", Z80_H, ""},
      {"l", Z80_L, ""},
      {"i", Z80_I, ""},
      {"r", Z80_R, ""},
      {"f", Z80_F, ""},
      {"bc", Z80_BC, ""},
      {"de", Z80_DE, ""},
      {"hl", Z80_HL, ""},
      {"sp", Z80_SP, ""},
      {"af", Z80_AF, ""},
      {"ix", Z80_IX, ""},
      {"iy", Z80_IY, ""},
      {"ixh", Z80_IXH, ""},
      {"hx", Z80_IXH, ""},
      {"xh", Z80_IXH, ""},
      {"ixl", Z80_IXL, ""},
      {"lx", Z80_IXL, ""},
      {"xl", Z80_IXL, ""},
      {"iyh", Z80_IYH, ""},
      {"hy", Z80_IYH, ""},
      {"yh", Z80_IYH, ""},
      {"iyl", Z80_IYL, ""},
      {"ly", Z80_IYL, ""},
      {"yl", Z80_IYL, ""},
      {"A", Z80_A, ""},
      {"HL", Z80_HL, ""},
      {"IXH", Z80_IXH, ""},
      {"XL", Z80_IXL, ""},
      {"IY", Z80_IY, ""},
      {"SP", Z80_SP, ""},
      {"F", Z80_F, ""},
      // Blanks before the name are skipped; what ends it stays.
      {"  hl,de", Z80_HL, ",de"},
      {"\tix+5)", Z80_IX, "+5)"},
      {"AF'", Z80_AF, "'"},
      {"a)", Z80_A, ")"},
      {"b c", Z80_B, " c"},
      // Mixed case, longer names and label characters after the name: no register,
      // the cursor back before the blanks.
      {"Hl", Z80_UNK, "Hl"},
      {"iXh", Z80_UNK, "iXh"},
      {"ixy", Z80_UNK, "ixy"},
      {"IX1", Z80_UNK, "IX1"},
      {"a1", Z80_UNK, "a1"},
      {"a.", Z80_UNK, "a."},
      {"a_", Z80_UNK, "a_"},
      {"a?", Z80_UNK, "a?"},
      {"a!", Z80_UNK, "a!"},
      {"a@", Z80_UNK, "a@"},
      {"a#", Z80_UNK, "a#"},
      {"ab", Z80_UNK, "ab"},
      {"hlx", Z80_UNK, "hlx"},
      {"ixhl", Z80_UNK, "ixhl"},
      {"g", Z80_UNK, "g"},
      {"  x", Z80_UNK, "  x"},
      {"(hl)", Z80_UNK, "(hl)"},
      {"", Z80_UNK, ""},
      {"  ", Z80_UNK, "  "},
      {"ix'", Z80_IX, "'"},
  };
  for (const ReadRow& row : rows) {
    SCOPED_TRACE(row.text);
    // The reader needs a writable char pointer, so the constant row text is copied first. A longer
    // row would be cut at 31 characters.
    char text[32];
    snprintf(text, sizeof text, "%s", row.text);
    char* p = text;
    EXPECT_EQ(GetRegister(p), row.code);
    // Compares characters; EXPECT_EQ on two char pointers would compare addresses.
    EXPECT_STREQ(p, row.rest);
  }
}

// "s" and "ns" are second names for M and P. "c" is also a register name, so the text alone does
// not decide and the caller has to pick the right reader. As with registers, a failed read leaves
// the cursor before the blanks.
TEST(Z80Operands, GetConditionReadsEveryName) {
  static const ReadRow rows[] = {
      {"c", Z80C_C, ""},        {"m", Z80C_M, ""},          {"s", Z80C_M, ""},     {"nc", Z80C_NC, ""},
      {"nz", Z80C_NZ, ""},      {"p", Z80C_P, ""},          {"ns", Z80C_P, ""},    {"pe", Z80C_PE, ""},
      {"po", Z80C_PO, ""},      {"z", Z80C_Z, ""},          {"NZ", Z80C_NZ, ""},   {"PE", Z80C_PE, ""},
      {"M", Z80C_M, ""},        {" z,1", Z80C_Z, ",1"},     {"c,2", Z80C_C, ",2"}, {"po ,3", Z80C_PO, " ,3"},
      {"Nz", Z80C_UNK, "Nz"},   {"px", Z80C_UNK, "px"},     {"n", Z80C_UNK, "n"},  {"nzx", Z80C_UNK, "nzx"},
      {"z80", Z80C_UNK, "z80"}, {"  hl", Z80C_UNK, "  hl"}, {"$", Z80C_UNK, "$"},  {"pE", Z80C_UNK, "pE"},
  };
  for (const ReadRow& row : rows) {
    SCOPED_TRACE(row.text);
    char text[32];
    snprintf(text, sizeof text, "%s", row.text);
    char* p = text;
    EXPECT_EQ(getz80cond(p), row.code);
    EXPECT_STREQ(p, row.rest);
  }
}

// Every mnemonic is known in lower and in upper case, never in mixed case.
TEST(Z80Operands, MnemonicTableHoldsBothCases) {
  static const char* const mnemonics[] = {
      "adc",  "add", "and",  "bit",  "call", "ccf", "cp",   "cpd",  "cpdr", "cpi",  "cpir", "cpl",   "daa",
      "dec",  "di",  "djnz", "ei",   "ex",   "exa", "exd",  "exx",  "halt", "im",   "in",   "inc",   "ind",
      "indr", "ini", "inir", "inf",  "jp",   "jr",  "ld",   "ldd",  "lddr", "ldi",  "ldir", "mulub", "muluw",
      "neg",  "nop", "or",   "otdr", "otir", "out", "outd", "outi", "pop",  "push", "res",  "ret",   "reti",
      "retn", "rl",  "rla",  "rlc",  "rlca", "rld", "rr",   "rra",  "rrc",  "rrca", "rrd",  "rst",   "sbc",
      "scf",  "set", "sla",  "sli",  "sll",  "sra", "srl",  "sub",  "xor",
  };
  hw::cpu::Select(ID::Z80);
  for (const char* name : mnemonics) {
    SCOPED_TRACE(name);
    // Only the first letter is raised, so "ld" is tried as "Ld". This needs names of at least two
    // letters: with one letter the mixed form would equal the upper-case one and the last check
    // would fail.
    std::string upper = name, mixed = name;
    // The cast is needed because toupper is undefined for negative char values.
    for (char& c : upper) c = (char)toupper((unsigned char)c);
    mixed[0] = upper[0];
    EXPECT_TRUE(OpCodeTable.Find(name));
    EXPECT_TRUE(OpCodeTable.Find(upper.c_str()));
    EXPECT_FALSE(OpCodeTable.Find(mixed.c_str()));
  }
  // "ldix" begins with the known "ldi", so finding it would mean that prefixes match.
  EXPECT_FALSE(OpCodeTable.Find("ldix"));
  EXPECT_FALSE(OpCodeTable.Find("sl1"));
}

// Strict is selected first and the plain Z80 second, so the flag is seen going both ways and ends
// up permissive.
TEST(Z80Operands, SelectSetsTheFakePolicy) {
  hw::cpu::Select(ID::Z80_STRICT);
  EXPECT_FALSE(config::allow_fake_instructions);
  EXPECT_EQ(hw::cpu::GetOpcode, &GetOpCode);
  hw::cpu::Select(ID::Z80);
  EXPECT_TRUE(config::allow_fake_instructions);
  EXPECT_STREQ(hw::cpu::NAMES[0], "Z80");
  EXPECT_STREQ(hw::cpu::NAMES[1], "Z80-STRICT");
}

// The POP order is fixed by the first registration: registering again in a
// later pass leaves the table as it is.
TEST_F(Z80Encoder, PopOrderIsChosenAtFirstRegistration) {
  hw::cpu::Select(ID::Z80);
  // Set after a Select, so the table is already registered. Assemble selects again, and the list
  // still comes out left to right: C1 for BC, then F1 for AF. SetUp clears the flag for the next
  // test using the fixture.
  Options::IsReversePOP = true;
  Assembled again = Assemble("pop bc,af");
  EXPECT_EQ(again.bytes, "C1 F1");
}

// The value is the unsigned pattern the reader returns, so -1 read as a byte is expected as 255.
struct ValueRow {
  const char* text;
  int value;
  const char* rest;
  const char* messages;
};

class Z80Values : public Z80Encoder {
 protected:
  // Takes the reader as a function pointer, so one loop serves the byte, word and offset readers,
  // which share a signature.
  template <size_t N>
  void Check(const ValueRow (&rows)[N], int (*reader)(char*&)) {
    // Run is not used here, so the pass must be set by hand; in pass 2 a missing operand would go
    // unreported.
    pass = 3;
    for (const ValueRow& row : rows) {
      SCOPED_TRACE(row.text);
      // Without a new line number, messages limited to once per line could be missing from later
      // rows.
      ++CurrentLocalLine;
      snprintf(line, sizeof line, "%s", row.text);
      char* p = line;
      // GoogleTest allows one capture of the error stream at a time, so it is closed again before
      // the next row opens its own.
      testing::internal::CaptureStderr();
      int value = reader(p);
      std::string messages = WithoutPlace(testing::internal::GetCapturedStderr());
      EXPECT_EQ(value, row.value);
      EXPECT_STREQ(p, row.rest);
      EXPECT_EQ(messages, row.messages);
    }
  }
};

// Only the negative side warns: -128 is 80h = 128 and silent, -129 ends in 7Fh = 127 and warns,
// while 300 = 12Ch becomes 44 without a message.
TEST_F(Z80Values, GetByteKeepsTheLowByte) {
  static const ValueRow rows[] = {
      {"5", 5, "", ""},
      {"0FFh,1", 255, ",1", ""},
      {"-1", 255, "", ""},
      {"-128", 128, "", ""},
      {"300", 44, "", ""},
      {"-129", 127, "", "warning: Bytes lost\n"},
      {"", 0, "", "error: Operand expected\n"},
  };
  Check(rows, GetByte);
}

TEST_F(Z80Values, GetWordKeepsTheLowWord) {
  static const ValueRow rows[] = {
      {"1234h", 0x1234, "", ""},
      {"-1", 0xFFFF, "", ""},
      {"12345h", 0x2345, "", ""},
      {"-32769", 0x7FFF, "", "warning: Bytes lost\n"},
      {"", 0, "", "error: Operand expected\n"},
  };
  Check(rows, GetWord);
}

// The cursor starts right after IX or IY. A closing bracket there means offset 0 and is left for
// the caller, together with any blanks before it. The sign may be missing, and a whole expression
// is read: 2*3-1 = 5. Unlike GetByte, values beyond either end are reported.
TEST_F(Z80Values, DisplacementAfterIndexRegister) {
  static const ValueRow rows[] = {
      {"+5)", 5, ")", ""},
      {"-5)", 0xFB, ")", ""},
      {" 5)", 5, ")", ""},
      {")", 0, ")", ""},
      {"  ]", 0, "  ]", ""},
      {"+127)", 0x7F, ")", ""},
      {"-128)", 0x80, ")", ""},
      {"+128)", 0x80, ")", "error: Offset out of range\n"},
      {"-129)", 0x7F, ")", "error: Offset out of range\n"},
      {"+2*3-1]", 5, "]", ""},
  };
  Check(rows, z80GetIDxoffset);
}

// The target is not cut to 16 bits: 70000h and -1 come back whole, so a caller can still judge the
// range. Parentheses at the start belong to the expression, as in "(1234h)+1".
TEST_F(Z80Encoder, GetAddressNeedsATarget) {
  struct AddressRow {
    const char* text;
    bool ok;
    aint value;
    const char* messages;
  };
  static const AddressRow rows[] = {
      {"1234h", true, 0x1234, ""},
      {"(1234h)+1", true, 0x1235, ""},
      {"-1", true, -1, ""},
      {"70000h", true, 0x70000, ""},
      {"", false, 0, "error: Operand expected\n"},
  };
  pass = 3;
  for (const AddressRow& row : rows) {
    SCOPED_TRACE(row.text);
    ++CurrentLocalLine;
    snprintf(line, sizeof line, "%s", row.text);
    char* p = line;
    // Starts at a value no row expects, so the failing row proves that 0 is really written and not
    // just left over.
    aint value = 77;
    testing::internal::CaptureStderr();
    bool ok = GetAddress(p, value);
    EXPECT_EQ(WithoutPlace(testing::internal::GetCapturedStderr()), row.messages);
    EXPECT_EQ(ok, row.ok);
    EXPECT_EQ(value, row.value);
    EXPECT_STREQ(p, "");
  }
}

}  // namespace
}  // namespace z80test
