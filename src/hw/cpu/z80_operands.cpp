// Operand readers of the Z80 encoder: register and condition names, byte,
// word, displacement and jump-target values, bracketed memory operands.
#include <cstdint>

#include "codegen/codegen.h"
#include "driver/errors.h"
#include "driver/messages.h"
#include "driver/options.h"
#include "hw/cpu/z80_build.h"
#include "io/reader.h"
#include "parser/expression.h"
#include "parser/lexer.h"
#include "tables/labels.h"

namespace hw::cpu::Z80 {

namespace {

// A name of up to three letters packed into an integer, five bits a letter
// (a = 1 ... z = 26), so that case does not matter.
constexpr uint32_t Key(const char* s) {
  uint32_t key = 0;
  for (; *s; ++s) key = key << 5 | (uint32_t)(*s - 'a' + 1);
  return key;
}

struct NameRow {
  const char* name;  // lower case
  int code;          // register or condition code
};

constexpr NameRow RegisterNames[] = {
    {"a", Z80_A},     {"b", Z80_B},     {"c", Z80_C},     {"d", Z80_D},    {"e", Z80_E},    {"h", Z80_H},
    {"l", Z80_L},     {"i", Z80_I},     {"r", Z80_R},     {"f", Z80_F},    {"hl", Z80_HL},  {"bc", Z80_BC},
    {"de", Z80_DE},   {"sp", Z80_SP},   {"af", Z80_AF},   {"ix", Z80_IX},  {"iy", Z80_IY},  {"ixh", Z80_IXH},
    {"ixl", Z80_IXL}, {"iyh", Z80_IYH}, {"iyl", Z80_IYL}, {"hx", Z80_IXH}, {"lx", Z80_IXL}, {"hy", Z80_IYH},
    {"ly", Z80_IYL},  {"xh", Z80_IXH},  {"xl", Z80_IXL},  {"yh", Z80_IYH}, {"yl", Z80_IYL},
};

constexpr NameRow ConditionNames[] = {
    {"nz", Z80C_NZ}, {"z", Z80C_Z}, {"nc", Z80C_NC}, {"c", Z80C_C}, {"po", Z80C_PO},
    {"pe", Z80C_PE}, {"p", Z80C_P}, {"ns", Z80C_P},  {"m", Z80C_M}, {"s", Z80C_M},
};

// The names above in tables built at compile time, so that reading an
// operand costs one look-up instead of a scan: the names of one and two
// letters directly by their key, those of three in a small open-addressed
// hash table.
struct NameIndex {
  static constexpr uint32_t kDirect = 1 << 10;  // every key of one or two letters is below
  static constexpr int kSlots = 16;
  int16_t direct[kDirect] = {};  // code + 1, 0 for no name
  uint32_t keys[kSlots] = {};    // 0 marks an empty slot
  int codes[kSlots] = {};

  static constexpr int Slot(uint32_t key) { return (int)((key * 2654435761u) >> 28); }

  template <size_t N>
  constexpr explicit NameIndex(const NameRow (&rows)[N]) {
    for (const NameRow& row : rows) {
      const uint32_t key = Key(row.name);
      if (key < kDirect) {
        direct[key] = (int16_t)(row.code + 1);
        continue;
      }
      int slot = Slot(key);
      while (keys[slot]) slot = (slot + 1) % kSlots;
      keys[slot] = key;
      codes[slot] = row.code;
    }
  }

  int Find(uint32_t key, int none) const {
    if (key < kDirect) return direct[key] ? direct[key] - 1 : none;
    for (int slot = Slot(key); keys[slot]; slot = (slot + 1) % kSlots)
      if (keys[slot] == key) return codes[slot];
    return none;
  }
};

constexpr NameIndex RegisterIndex(RegisterNames);
constexpr NameIndex ConditionIndex(ConditionNames);

// For every character: a letter's code in Key (1..26) plus kUpper for an
// upper-case one; kOther for the other characters that may continue a label
// name (the same class as islabchar); 0 for the rest.
struct WordChars {
  static constexpr unsigned char kUpper = 32;
  static constexpr unsigned char kOther = 64;
  unsigned char of[256] = {};
  constexpr WordChars() {
    for (int c = 'a'; c <= 'z'; ++c) of[c] = (unsigned char)(c - 'a' + 1);
    for (int c = 'A'; c <= 'Z'; ++c) of[c] = (unsigned char)(c - 'A' + 1 + kUpper);
    for (int c = '0'; c <= '9'; ++c) of[c] = kOther;
    for (char c : {'_', '.', '?', '!', '@', '#'}) of[(unsigned char)c] = kOther;
  }
};
constexpr WordChars kWordChars;

// Reads a word of one to three letters, all lower case or all upper case, that
// no label character follows. Returns its Key and its length in len, or 0
// when the text is no such word. The cursor is not moved.
inline uint32_t ShortWord(const char* p, int& len) {
  const unsigned letterCase = kWordChars.of[(unsigned char)p[0]] & WordChars::kUpper;
  uint32_t key = 0;
  int n = 0;
  for (; n < 3; ++n) {
    // A letter of the first letter's case gives 1..26 here, anything else 0 or more.
    const unsigned code = kWordChars.of[(unsigned char)p[n]] ^ letterCase;
    if (code - 1 >= 26) break;
    key = key << 5 | code;
  }
  if (!n || kWordChars.of[(unsigned char)p[n]]) return 0;
  len = n;
  return key;
}

// Looks a name up; skips blanks first and puts the cursor back before them
// when nothing matches.
inline int ReadName(char*& p, const NameIndex& index, int none) {
  char* q = p;
  while (IsBlank(*q)) ++q;
  int len = 0;
  uint32_t key = ShortWord(q, len);
  if (!key) return none;
  int code = index.Find(key, none);
  if (code != none) p = q + len;
  return code;
}

// Reads an expression or reports "Operand expected" and gives 0.
aint ValueOrZero(char*& p) {
  aint value;
  if (Parse::Expression(p, value)) return value;
  Error(msg::OperandExpected, nullptr, EStatus::FromPass3);
  return 0;
}

}  // namespace

int GetRegister(char*& p) { return ReadName(p, RegisterIndex, Z80_UNK); }

int getz80cond(char*& p) { return ReadName(p, ConditionIndex, Z80C_UNK); }

int GetByte(char*& p) {
  aint value = ValueOrZero(p);
  check8(value);
  return value & 0xFF;
}

int GetWord(char*& p) {
  aint value = ValueOrZero(p);
  check16(value);
  return value & 0xFFFF;
}

namespace {

// The commonest displacement, a sign and up to three decimal digits right
// before the closing bracket (+5 in (IX+5)), read without the evaluator,
// which gives it the same value and leaves the cursor at the bracket too.
// False with the cursor unchanged for any other text.
bool SignedDecimal(char*& p, aint& value) {
  const char sign = *p;
  if ((sign != '+' && sign != '-') || Options::IsKelvoCompatibilityMode) return false;
  char* q = p + 1;
  aint v = 0;
  for (; IsDigitChar(*q) && q - p <= 3; ++q) v = v * 10 + (*q - '0');
  if (q == p + 1) return false;
  SkipBlanks(q);
  if (*q != ')' && *q != ']') return false;
  value = sign == '-' ? -v : v;
  p = q;
  return true;
}

}  // namespace

// The displacement straight after IX/IY: its sign belongs to the expression,
// so (IX+5), (IX-5) and (IX 5) all work; an empty one is 0.
int z80GetIDxoffset(char*& p) {
  char* q = p;
  SkipBlanks(q);
  if (*q == ')' || *q == ']') return 0;
  aint value;
  if (SignedDecimal(q, value))
    p = q;
  else
    value = ValueOrZero(p);
  check8o(value);
  return value & 0xFF;
}

// A jump or call target: a temporary label reference such as 1b or 2f first,
// then an ordinary expression.
bool GetAddress(char*& p, aint& value) {
  value = 0;
  if (GetLocalLabelValue(p, value)) return true;
  if (Parse::Expression(p, value)) return true;
  Error(msg::OperandExpected, nullptr, EStatus::FromPass3OncePerLine);
  value = 0;
  return false;
}

void Bytes::Emit() { CodeGen::EmitBytes(list_, count_); }

bool OpenBracket(char*& p, Indirect& m) {
  char* q = p;
  SkipBlanks(q);
  if (*q != '(' && *q != '[') return false;
  m.open = q++;
  m.close = cpc = *m.open == '(' ? ')' : ']';  // as oparen leaves it
  m.reg = GetRegister(q);
  if (IsIndex(m.reg)) m.prefix = m.reg;
  p = q;
  return true;
}

bool OpenIndirect(char*& p, Indirect& m) {
  if (!OpenBracket(p, m)) return false;
  if (IsIndex(m.reg)) m.d = z80GetIDxoffset(p);
  return true;
}

bool CloseIndirect(char*& p, const Indirect& m) { return need(p, m.close); }

Mem ReadMem(char*& p, Indirect& m) {
  if (!OpenIndirect(p, m)) return Mem::None;
  if (m.reg != Z80_HL && !IsIndex(m.reg)) return Mem::Other;
  if (!CloseIndirect(p, m)) return Mem::Unclosed;
  return m.reg == Z80_HL ? Mem::HL : Mem::Index;
}

Operand8 ReadOperand8(char*& p) {
  Operand8 op;
  op.reg = GetRegister(p);
  if (op.reg == Z80_UNK) op.mem = ReadMem(p, op.m);
  return op;
}

}  // namespace hw::cpu::Z80
