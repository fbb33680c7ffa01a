// Operand readers of the Z80 encoder: register and condition names, byte,
// word, displacement and jump-target values, bracketed memory operands.
#include <cstdint>

#include "codegen/codegen.h"
#include "driver/errors.h"
#include "driver/messages.h"
#include "hw/cpu/z80_build.h"
#include "io/reader.h"
#include "parser/expression.h"
#include "parser/lexer.h"
#include "tables/labels.h"

namespace hw::cpu::Z80 {

namespace {

// A name of up to three letters packed into an integer, lower case.
constexpr uint32_t Key(const char* s) {
  uint32_t key = 0;
  for (; *s; ++s) key = key << 8 | (uint32_t)(unsigned char)*s;
  return key;
}

struct NameRow {
  uint32_t key;  // the name, packed by Key
  int code;      // register or condition code
};

constexpr NameRow RegisterNames[] = {
    {Key("a"), Z80_A},     {Key("b"), Z80_B},     {Key("c"), Z80_C},     {Key("d"), Z80_D},
    {Key("e"), Z80_E},     {Key("h"), Z80_H},     {Key("l"), Z80_L},     {Key("i"), Z80_I},
    {Key("r"), Z80_R},     {Key("f"), Z80_F},     {Key("hl"), Z80_HL},   {Key("bc"), Z80_BC},
    {Key("de"), Z80_DE},   {Key("sp"), Z80_SP},   {Key("af"), Z80_AF},   {Key("ix"), Z80_IX},
    {Key("iy"), Z80_IY},   {Key("ixh"), Z80_IXH}, {Key("ixl"), Z80_IXL}, {Key("iyh"), Z80_IYH},
    {Key("iyl"), Z80_IYL}, {Key("hx"), Z80_IXH},  {Key("lx"), Z80_IXL},  {Key("hy"), Z80_IYH},
    {Key("ly"), Z80_IYL},  {Key("xh"), Z80_IXH},  {Key("xl"), Z80_IXL},  {Key("yh"), Z80_IYH},
    {Key("yl"), Z80_IYL},
};

constexpr NameRow ConditionNames[] = {
    {Key("nz"), Z80C_NZ}, {Key("z"), Z80C_Z},   {Key("nc"), Z80C_NC}, {Key("c"), Z80C_C},
    {Key("po"), Z80C_PO}, {Key("pe"), Z80C_PE}, {Key("p"), Z80C_P},   {Key("ns"), Z80C_P},
    {Key("m"), Z80C_M},   {Key("s"), Z80C_M},
};

// Reads a word of one to three letters, all lower case or all upper case, that
// no label character follows. Returns its packed lower-case key and its length
// in len, or 0 when the text is no such word. The cursor is not moved.
uint32_t ShortWord(const char* p, int& len) {
  char first = *p;
  char base = first >= 'a' && first <= 'z' ? 'a' : first >= 'A' && first <= 'Z' ? 'A' : 0;
  if (!base) return 0;
  uint32_t key = 0;
  int n = 0;
  for (; n < 3 && p[n] >= base && p[n] <= base + 25; ++n) key = key << 8 | (uint32_t)(p[n] - base + 'a');
  if (islabchar(p[n])) return 0;
  len = n;
  return key;
}

// Looks a name up in one of the tables above; skips blanks first and puts the
// cursor back before them when nothing matches.
template <size_t N>
int ReadName(char*& p, const NameRow (&rows)[N], int none) {
  char* q = p;
  SkipBlanks(q);
  int len = 0;
  uint32_t key = ShortWord(q, len);
  if (!key) return none;
  for (const NameRow& row : rows) {
    if (row.key == key) {
      p = q + len;
      return row.code;
    }
  }
  return none;
}

// Reads an expression or reports "Operand expected" and gives 0.
aint ValueOrZero(char*& p) {
  aint value;
  if (Parse::Expression(p, value)) return value;
  Error(msg::OperandExpected, nullptr, EStatus::FromPass3);
  return 0;
}

}  // namespace

int GetRegister(char*& p) { return ReadName(p, RegisterNames, Z80_UNK); }

int getz80cond(char*& p) { return ReadName(p, ConditionNames, Z80C_UNK); }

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

// The displacement straight after IX/IY: its sign belongs to the expression,
// so (IX+5), (IX-5) and (IX 5) all work; an empty one is 0.
int z80GetIDxoffset(char*& p) {
  char* q = p;
  SkipBlanks(q);
  if (*q == ')' || *q == ']') return 0;
  aint value = ValueOrZero(p);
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

void Bytes::Emit() { CodeGen::EmitBytes(list_); }

bool MoreOperands() { return comma(lp); }

bool OpenBracket(char*& p, Indirect& m) {
  char* q = p;
  if (!oparen(q, '(') && !oparen(q, '[')) return false;
  m.open = q - 1;
  m.close = cpc;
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
