// Arithmetic, logic, rotate/shift and bit instructions: the eight-operation
// group over one source reader, 16-bit ADD/ADC/SBC and SUB HL, INC/DEC, the
// rotates and shifts with their 16-bit expansions, BIT/RES/SET, MULUB/MULUW.
#include <cstdio>

#include "codegen/codegen.h"
#include "driver/errors.h"
#include "hw/cpu/syntax.h"
#include "hw/cpu/z80_build.h"
#include "io/reader.h"
#include "parser/lexer.h"

namespace hw::cpu::Z80 {

namespace {

constexpr int kImmediate = 0x46;  // base + 0x46: the operation with an immediate byte
constexpr int kMemory = 6;        // register field of (HL)

// The source s of the eight operations at base: r, an index half, (HL),
// (IX+d) or an immediate value; r is the register already read at the cursor.
// A register name inside brackets other than HL/IX/IY is consumed and a value
// is read after it.
void AluSource(Bytes& out, int base, int r) {
  Indirect m;
  Mem mem = r == Z80_UNK ? ReadMem(lp, m) : Mem::None;
  if (Is8(r)) {
    out << base + r;
  } else if (IsHalf(r)) {
    out << HalfPrefix(r) << base + HalfField(r);
  } else if (r != Z80_UNK || mem == Mem::Unclosed) {
    // I, R, F, the pairs, IX and IY have no form; a bracket must be closed
  } else if (mem == Mem::HL) {
    out << base + kMemory;
  } else if (mem == Mem::Index) {
    out << m.prefix << base + kMemory << m.d;
  } else if (mem == Mem::Other && m.reg == Z80_UNK && m.close == ']') {
    // a square bracket is always memory, and there is no such memory form
  } else {
    if (mem == Mem::Other && m.reg == Z80_UNK) lp = m.open;  // the brackets belong to the value
    out << base + kImmediate << GetByte(lp);
  }
}

// With the syntax letter a, "A," before the source of SUB, AND, XOR, OR and
// CP is the accumulator written out: r becomes the register after it. Without
// the letter A is the register A itself and a comma starts a further set.
bool AccumulatorWritten(int& r) {
  if (r != Z80_A || !syntax::Current.doubleCommaSets || !OperandComma(lp)) return false;
  r = GetRegister(lp);
  return true;
}

// SUB, AND, XOR, OR, CP: the plain form, or A,s with the syntax letter a.
void PlainAlu(int base) {
  do {
    Bytes out;
    int r = GetRegister(lp);
    AccumulatorWritten(r);
    AluSource(out, base, r);
    out.Emit();
  } while (MoreOperands());
}

// A 16-bit first operand of ADD, ADC or SBC.
struct WideRow {
  const char* commaMessage;  // reported when the comma after it is missing
  int prefix;                // 0 or ED
  int opcode;                // with BC; the pair field is added
  bool index;                // IX and IY may be the first operand too
};
constexpr WideRow kAddWide = {"[ADD] Comma expected", 0, 0x09, true};
constexpr WideRow kAdcWide = {"[ADC] Comma expected", 0xED, 0x4A, false};
constexpr WideRow kSbcWide = {"[SBC] Comma expected", 0xED, 0x42, false};

// The pair field of the second operand with first operand HL, IX or IY: BC,
// DE, SP, or the first operand itself in the place of HL; -1 for no form.
int WideSource(int first, int second) {
  if (second == Z80_BC || second == Z80_DE || second == Z80_SP) return PairField(second);
  if (second == first) return PairField(Z80_HL);
  return -1;
}

void WideArith(Bytes& out, const WideRow& w, int first) {
  if (!comma(lp)) return Error(w.commaMessage, nullptr, EStatus::FromPass2);
  int field = WideSource(first, GetRegister(lp));
  if (field < 0) return;
  if (IsIndex(first)) out << first;
  if (w.prefix) out << w.prefix;
  out << w.opcode + field;
}

// ADD, ADC, SBC: [A,]s, A alone for A,A, or a 16-bit form.
void ArithSet(int base, const WideRow& w) {
  Bytes out;
  int r = GetRegister(lp);
  if (r == Z80_A) {
    if (OperandComma(lp))
      AluSource(out, base, GetRegister(lp));
    else
      out << base + Z80_A;
  } else if (r == Z80_HL || (w.index && IsIndex(r))) {
    WideArith(out, w, r);
  } else {
    AluSource(out, base, r);
  }
  out.Emit();
}

void Arith(int base, const WideRow& w) {
  do ArithSet(base, w);
  while (MoreOperands());
}

// SUB HL,pair: OR A to clear the carry, then SBC HL,pair. Any other second
// operand is fatal, whatever the CPU variant.
void SubHL(Bytes& out) {
  if (!needcomma(lp)) return;
  int r = GetRegister(lp);
  int field = WideSource(Z80_HL, r);
  if (field < 0) {
    char code[16];
    snprintf(code, sizeof code, "%x", (unsigned)r);
    Error("Illegal Z80 Register!", code, EStatus::Fatal, 1);
  }
  if (Fake()) out << 0xB7 << 0xED << 0x42 + field;
}

void SubSet() {
  Bytes out;
  int r = GetRegister(lp);
  if (!AccumulatorWritten(r) && r == Z80_HL)
    SubHL(out);
  else
    AluSource(out, 0x90, r);
  out.Emit();
}

// INC/DEC: delta is 0 for INC and 1 for DEC in every opcode but the pairs'.
void IncDecSet(int delta) {
  Bytes out;
  Operand8 op = ReadOperand8(lp);
  int r = op.reg;
  if (op.mem == Mem::HL)
    out << 0x34 + delta;
  else if (op.mem == Mem::Index)
    out << op.m.prefix << 0x34 + delta << op.m.d;
  else if (Is8(r))
    out << 0x04 + DstField(r) + delta;
  else if (IsHalf(r))
    out << HalfPrefix(r) << 0x04 + DstField(HalfField(r)) + delta;
  else if (IsPair(r))
    out << 0x03 + PairField(r) + 8 * delta;
  else if (IsIndex(r))
    out << r << 0x23 + 8 * delta;
  out.Emit();
}

void IncDec(int delta) {
  do IncDecSet(delta);
  while (MoreOperands());
}

// After "(IX+d),": the register that also receives the result. Anything else
// is reported, quietens the rest of the line, and gives the plain form.
int CopyRegister(const char* message) {
  SkipBlanks(lp);
  char* start = lp;
  int r = GetRegister(lp);
  if (Is8(r)) return r;
  lp = start;
  Error(message, lp, EStatus::FromPass2SkipLine);
  return kMemory;
}

// The rotates and shifts, CB-prefixed at base.
enum class PairShift {
  None,   // no 16-bit form
  Left,   // low register first, carried into the high one with RL
  Right,  // high register first, carried into the low one with RR
};
struct ShiftRow {
  int base;
  const char* copyMessage;  // bad copy register after (IX+d),
  PairShift pairs;
  bool hlIsAdd;  // the HL form is ADD HL,HL, a real instruction
};
constexpr ShiftRow kRlc = {0x00, "[RLC] Illegal operand", PairShift::None, false};
constexpr ShiftRow kRrc = {0x08, "[RRC] Illegal operand", PairShift::None, false};
constexpr ShiftRow kRl = {0x10, "[RL] Illegal operand", PairShift::Left, false};
constexpr ShiftRow kRr = {0x18, "[RR] Illegal operand", PairShift::Right, false};
constexpr ShiftRow kSla = {0x20, "[SLA] Illegal operand", PairShift::Left, true};
constexpr ShiftRow kSra = {0x28, "[SRA] Illegal operand", PairShift::Right, false};
constexpr ShiftRow kSll = {0x30, "[SLL] Illegal operand", PairShift::Left, false};
constexpr ShiftRow kSrl = {0x38, "[SRL] Illegal operand", PairShift::Right, false};

void ShiftPair(Bytes& out, const ShiftRow& s, int pair) {
  if (s.pairs == PairShift::None || pair == Z80_SP) return;
  if (s.hlIsAdd && pair == Z80_HL) {
    out << 0x29;
    return;
  }
  if (!Fake()) return;
  int high = HighOf(pair);
  int low = LowOf(pair);
  if (s.pairs == PairShift::Left)
    out << 0xCB << s.base + low << 0xCB << 0x10 + high;
  else
    out << 0xCB << s.base + high << 0xCB << 0x18 + low;
}

void ShiftSet(const ShiftRow& s) {
  Bytes out;
  Operand8 op = ReadOperand8(lp);
  if (Is8(op.reg)) {
    out << 0xCB << s.base + op.reg;
  } else if (op.mem == Mem::HL) {
    out << 0xCB << s.base + kMemory;
  } else if (op.mem == Mem::Index) {
    int last = OperandComma(lp) ? CopyRegister(s.copyMessage) : kMemory;
    out << op.m.prefix << 0xCB << op.m.d << s.base + last;
  } else if (IsPair(op.reg)) {
    ShiftPair(out, s, op.reg);
  }
  out.Emit();
}

void Shift(const ShiftRow& s) {
  do ShiftSet(s);
  while (MoreOperands());
}

// BIT, RES, SET at base; only RES and SET copy the result into a register.
struct BitRow {
  int base;
  const char* copyMessage;  // null: no copy form, a comma starts a further operand set
};
constexpr BitRow kBit = {0x40, nullptr};
constexpr BitRow kRes = {0x80, "[RES] Illegal operand"};
constexpr BitRow kSet = {0xC0, "[SET] Illegal operand"};

void BitSet(const BitRow& b) {
  Bytes out;
  int bit = GetByte(lp);
  if (!comma(lp)) return out.Emit();
  Operand8 op = ReadOperand8(lp);
  int code = b.base + DstField(bit & 7);
  if (bit > 7) {
    // no such bit: the list stays empty
  } else if (Is8(op.reg)) {
    out << 0xCB << code + op.reg;
  } else if (op.mem == Mem::HL) {
    out << 0xCB << code + kMemory;
  } else if (op.mem == Mem::Index) {
    int last = b.copyMessage && OperandComma(lp) ? CopyRegister(b.copyMessage) : kMemory;
    out << op.m.prefix << 0xCB << op.m.d << code + last;
  }
  out.Emit();
}

void Bit(const BitRow& b) {
  do BitSet(b);
  while (MoreOperands());
}

}  // namespace

void AddSet() { ArithSet(0x80, kAddWide); }

// ADD [A,]s | HL,rr | IX,rr | IY,rr [, ...]
void OpCode_ADD() { Arith(0x80, kAddWide); }
// ADC [A,]s | HL,rr [, ...]
void OpCode_ADC() { Arith(0x88, kAdcWide); }
// SBC [A,]s | HL,rr [, ...]
void OpCode_SBC() { Arith(0x98, kSbcWide); }

// SUB s | HL,rr [, ...]   (A,s with the syntax letter a)
void OpCode_SUB() {
  do SubSet();
  while (MoreOperands());
}

// AND s [, s ...]   (A,s with the syntax letter a, as for XOR, OR and CP)
void OpCode_AND() { PlainAlu(0xA0); }
// XOR s [, s ...]
void OpCode_XOR() { PlainAlu(0xA8); }
// OR s [, s ...]
void OpCode_OR() { PlainAlu(0xB0); }
// CP s [, s ...]
void OpCode_CP() { PlainAlu(0xB8); }

// INC operand [, operand ...]
void OpCode_INC() { IncDec(0); }
// DEC operand [, operand ...]
void OpCode_DEC() { IncDec(1); }

// RLC r | (HL) | (IX+d)[,r] [, ...]
void OpCode_RLC() { Shift(kRlc); }
// RRC r | (HL) | (IX+d)[,r] [, ...]
void OpCode_RRC() { Shift(kRrc); }
// RL r | (HL) | (IX+d)[,r] | BC | DE | HL [, ...]
void OpCode_RL() { Shift(kRl); }
// RR r | (HL) | (IX+d)[,r] | BC | DE | HL [, ...]
void OpCode_RR() { Shift(kRr); }
// SLA r | (HL) | (IX+d)[,r] | BC | DE | HL [, ...]
void OpCode_SLA() { Shift(kSla); }
// SRA r | (HL) | (IX+d)[,r] | BC | DE | HL [, ...]
void OpCode_SRA() { Shift(kSra); }
// SLL (also SLI) r | (HL) | (IX+d)[,r] | BC | DE | HL [, ...]
void OpCode_SLL() { Shift(kSll); }
// SRL r | (HL) | (IX+d)[,r] | BC | DE | HL [, ...]
void OpCode_SRL() { Shift(kSrl); }

// BIT b,r | b,(HL) | b,(IX+d) [, ...]
void OpCode_BIT() { Bit(kBit); }
// RES b,r | b,(HL) | b,(IX+d)[,r] [, ...]
void OpCode_RES() { Bit(kRes); }
// SET b,r | b,(HL) | b,(IX+d)[,r] [, ...]
void OpCode_SET() { Bit(kSet); }

// MULUB [A,] B|C|D|E
void OpCode_MULUB() {
  Bytes out;
  int r = GetRegister(lp);
  if (r == Z80_A) r = comma(lp) ? GetRegister(lp) : Z80_UNK;
  if (r >= Z80_B && r <= Z80_E) out << 0xED << 0xC5 + DstField(r);
  out.Emit();
}

// MULUW [HL,] BC|SP
void OpCode_MULUW() {
  Bytes out;
  int r = GetRegister(lp);
  if (r == Z80_HL) r = comma(lp) ? GetRegister(lp) : Z80_UNK;
  if (r == Z80_BC)
    out << 0xED << 0xC3;
  else if (r == Z80_SP)
    out << 0xED << 0xF3;
  out.Emit();
}

}  // namespace hw::cpu::Z80
