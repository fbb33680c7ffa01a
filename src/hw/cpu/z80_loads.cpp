// Loads, exchanges and stack instructions: LD with every documented and
// undocumented form and its multi-instruction expansions, LDI/LDD with
// operands, EX, PUSH and POP lists.
#include "codegen/codegen.h"
#include "driver/errors.h"
#include "driver/messages.h"
#include "hw/cpu/z80_build.h"
#include "io/reader.h"
#include "parser/expression.h"
#include "parser/lexer.h"

namespace hw::cpu::Z80 {

namespace {

constexpr int kLdImm16 = 0x01;  // LD rr,nn, plus the pair field
constexpr int kLdHLmem = 0x2A;  // LD HL,(nn)
constexpr int kStHLmem = 0x22;  // LD (nn),HL
constexpr int kInc16 = 0x03;    // INC rr, plus the pair field
constexpr int kDec16 = 0x0B;    // DEC rr, plus the pair field
constexpr int kPushHL = 0xE5;
constexpr int kPopHL = 0xE1;

void PutWord(Bytes& out, int word) { out << (word & 0xFF) << (word >> 8); }

// LD r,(HL) / LD (HL),r and their (IX+d) forms.
constexpr int LoadFromHL(int r) { return 0x46 + DstField(r); }
constexpr int StoreToHL(int r) { return 0x70 + SrcField(r); }

// A square bracket always means memory, so a load source that can only be a
// value is refused when it begins with one.
bool SquareBracket(char* p) {
  SkipBlanks(p);
  return *p == '[';
}

}  // namespace

// An operand that must be read as an immediate value although it begins with
// a bracket is refused when the bracket is square or holds a register.
bool RegisterBracketOrSquare(char* p) {
  SkipBlanks(p);
  if (*p == '[') return true;
  if (*p != '(') return false;
  ++p;
  return GetRegister(p) != Z80_UNK;
}

namespace {

// The operand from the bracket at open is read as one expression; it was a
// memory address when the bracket that closes the first '(' is exactly where
// the expression ended. Returns true for an address.
bool ParenthesisIsAddress(char* open, aint& value) {
  lp = open;
  if (!Parse::Expression(lp, value)) {
    Error(msg::OperandExpected, nullptr, EStatus::FromPass3);
    value = 0;
  }
  char* end = lp;
  SkipBlanks(end);
  return getparen(open) == end;
}

// ---- LD r,source for B, C, D, E, H, L, A ----

void LoadReg8FromBracket(Bytes& out, int r, const Indirect& m) {
  if (m.reg == Z80_HL || IsIndex(m.reg)) {
    if (!CloseIndirect(lp, m)) return;
    if (m.prefix)
      out << m.prefix << LoadFromHL(r) << m.d;
    else
      out << LoadFromHL(r);
  } else if (m.reg == Z80_BC || m.reg == Z80_DE) {
    if (r == Z80_A && CloseIndirect(lp, m)) out << (m.reg == Z80_BC ? 0x0A : 0x1A);
  } else if (m.reg == Z80_UNK && r == Z80_A) {
    aint address;
    if (m.close == ']') {
      address = GetWord(lp);
      if (!CloseIndirect(lp, m)) return;
      out << 0x3A;
      PutWord(out, address);
    } else if (ParenthesisIsAddress(m.open, address)) {
      check16(address);
      out << 0x3A;
      PutWord(out, address & 0xFFFF);
    } else {
      check8(address);
      out << 0x3E << address;
    }
  } else if (m.reg == Z80_UNK && m.close == ')') {
    lp = m.open;  // B..L have no memory-address form: the brackets belong to the value
    out << 0x06 + DstField(r) << GetByte(lp);
  }
}

void LoadReg8(Bytes& out, int r) {
  if (!comma(lp)) return;
  int src = GetRegister(lp);
  Indirect m;
  if (Is8(src)) {
    out << 0x40 + DstField(r) + SrcField(src);
  } else if (IsHalf(src)) {
    if (r != Z80_H && r != Z80_L) out << HalfPrefix(src) << 0x40 + DstField(r) + HalfField(src);
  } else if (src == Z80_I || src == Z80_R) {
    if (r == Z80_A) out << 0xED << (src == Z80_I ? 0x57 : 0x5F);
  } else if (src != Z80_UNK) {
    // F, the pairs, IX and IY cannot be loaded into an eight-bit register.
  } else if (OpenIndirect(lp, m)) {
    LoadReg8FromBracket(out, r, m);
  } else {
    out << 0x06 + DstField(r) << GetByte(lp);
  }
}

// ---- LD IXH/IXL/IYH/IYL,source ----

void LoadHalf(Bytes& out, int half) {
  if (!comma(lp)) return;
  int prefix = HalfPrefix(half);
  int field = DstField(HalfField(half));
  int src = GetRegister(lp);
  if (Is8(src) && src != Z80_H && src != Z80_L) {
    out << prefix << 0x40 + field + src;
  } else if (IsHalf(src) && HalfPrefix(src) == prefix) {
    out << prefix << 0x40 + field + HalfField(src);
  } else if (src == Z80_UNK && !RegisterBracketOrSquare(lp)) {
    out << prefix << 0x06 + field << GetByte(lp);
  }
}

// ---- LD I,A and LD R,A ----

void LoadIR(Bytes& out, int dst) {
  if (comma(lp) && GetRegister(lp) == Z80_A) out << 0xED << (dst == Z80_I ? 0x47 : 0x4F);
}

// ---- 16-bit destinations ----

// Offset messages of LD rr,(IX+127), whose high byte at d+1 cannot be encoded.
const char* WideOffsetMessage(int pair) {
  if (pair == Z80_BC) return "Offset out of range1";
  if (pair == Z80_DE) return "Offset out of range2";
  return "Offset out of range3";
}

// LD BC/DE/HL,register: pair-to-pair loads as two eight-bit loads, high byte
// first; from IX/IY through the halves, or for HL through the stack. Registers
// without a form are consumed and a value is read after them.
void LoadPairFromRegister(Bytes& out, int dst, int src) {
  if (src == Z80_BC || src == Z80_DE || src == Z80_HL) {
    if (Fake()) {
      out << 0x40 + DstField(HighOf(dst)) + HighOf(src) << 0x40 + DstField(LowOf(dst)) + LowOf(src);
    }
  } else if (IsIndex(src)) {
    if (!Fake()) return;
    if (dst == Z80_HL)
      out << src << kPushHL << kPopHL;
    else
      out << src << 0x40 + DstField(HighOf(dst)) + Z80_H << src << 0x40 + DstField(LowOf(dst)) + Z80_L;
  } else {
    out << kLdImm16 + PairField(dst);
    PutWord(out, GetWord(lp));
  }
}

void LoadPairMemory(Bytes& out, int dst, int address) {
  if (dst == Z80_HL)
    out << kLdHLmem;
  else
    out << 0xED << 0x4B + PairField(dst);
  PutWord(out, address);
}

// LD BC/DE/HL,(HL) and ,(IX+d): low byte then high byte; from (HL) the
// pointer is stepped forward and back so that HL keeps its value.
void LoadPairIndirect(Bytes& out, int dst, const Indirect& m) {
  if (!CloseIndirect(lp, m) || !Fake()) return;
  if (m.reg == Z80_HL) {
    if (dst != Z80_HL) out << LoadFromHL(LowOf(dst)) << 0x23 << LoadFromHL(HighOf(dst)) << 0x2B;
    return;
  }
  if (m.d == 127) Error(WideOffsetMessage(dst), nullptr, EStatus::FromPass2);
  out << m.prefix << LoadFromHL(LowOf(dst)) << m.d << m.prefix << LoadFromHL(HighOf(dst)) << Next(m.d);
}

void LoadPair(Bytes& out, int dst) {
  if (!comma(lp)) return;
  int src = GetRegister(lp);
  Indirect m;
  if (src != Z80_UNK) return LoadPairFromRegister(out, dst, src);
  if (!OpenIndirect(lp, m)) {
    out << kLdImm16 + PairField(dst);
    return PutWord(out, GetWord(lp));
  }
  if (m.reg == Z80_HL || IsIndex(m.reg)) return LoadPairIndirect(out, dst, m);
  if (m.reg != Z80_UNK) return;
  if (m.close == ']') {
    int address = GetWord(lp);
    if (CloseIndirect(lp, m)) LoadPairMemory(out, dst, address);
    return;
  }
  aint value;
  bool memory = ParenthesisIsAddress(m.open, value);
  check16(value);
  if (memory) return LoadPairMemory(out, dst, value & 0xFFFF);
  out << kLdImm16 + PairField(dst);
  PutWord(out, value & 0xFFFF);
}

// LD SP,source: any bracket is a memory address, read as one expression.
void LoadSP(Bytes& out) {
  if (!comma(lp)) return;
  int src = GetRegister(lp);
  char* q = lp;
  if (src == Z80_HL) {
    out << 0xF9;
  } else if (IsIndex(src)) {
    out << src << 0xF9;
  } else if (src == Z80_UNK && (oparen(q, '(') || oparen(q, '['))) {
    char close = cpc;
    lp = q;
    int address = GetWord(lp);
    if (!need(lp, close)) return;
    out << 0xED << 0x7B;
    PutWord(out, address);
  } else {
    out << 0x31;
    PutWord(out, GetWord(lp));
  }
}

// LD IX/IY,register: through the halves from BC/DE or onto itself, through
// the stack from HL or the other index register.
void LoadIndexFromRegister(Bytes& out, int p, int src) {
  if (src == Z80_BC || src == Z80_DE) {
    if (Fake()) out << p << 0x68 + LowOf(src) << p << 0x60 + HighOf(src);
  } else if (src == p) {
    if (Fake()) out << p << 0x6D << p << 0x64;
  } else if (src == Z80_HL || IsIndex(src)) {
    if (!Fake()) return;
    if (src != Z80_HL) out << src;
    out << kPushHL << p << kPopHL;
  } else {
    out << p << 0x21;
    PutWord(out, GetWord(lp));
  }
}

// LD IX/IY,source: inside brackets everything is an address expression.
void LoadIndex(Bytes& out, int p) {
  if (!comma(lp)) return;
  int src = GetRegister(lp);
  if (src != Z80_UNK) return LoadIndexFromRegister(out, p, src);
  char* q = lp;
  if (oparen(q, '[')) {
    lp = q;
    int address = GetWord(lp);
    if (!need(lp, ']')) return;
    out << p << kLdHLmem;
    return PutWord(out, address);
  }
  q = lp;
  if (oparen(q, '(')) {
    aint value;
    bool memory = ParenthesisIsAddress(q - 1, value);
    check16(value);
    out << p << (memory ? kLdHLmem : 0x21);
    return PutWord(out, value & 0xFFFF);
  }
  out << p << 0x21;
  PutWord(out, GetWord(lp));
}

// ---- memory destinations ----

// LD (HL),source: a register name without a form here (index halves, SP, AF)
// is consumed and the byte value is read after it.
void StoreHL(Bytes& out) {
  int src = GetRegister(lp);
  if (Is8(src)) {
    out << StoreToHL(src);
  } else if (src == Z80_BC || src == Z80_DE) {
    if (Fake()) out << StoreToHL(LowOf(src)) << 0x23 << StoreToHL(HighOf(src)) << 0x2B;
  } else if ((src == Z80_UNK && !SquareBracket(lp)) || IsHalf(src) || src == Z80_SP || src == Z80_AF) {
    out << 0x36 << GetByte(lp);
  }
}

// LD (IX+d),source; a pair is stored low byte at d, high byte at d+1.
void StoreIndex(Bytes& out, const Indirect& m) {
  int src = GetRegister(lp);
  if (Is8(src)) {
    out << m.prefix << StoreToHL(src) << m.d;
  } else if (src == Z80_BC || src == Z80_DE || src == Z80_HL) {
    if (!Fake()) return;
    if (m.d == 127) Error(msg::OffsetOutOfRange, nullptr, EStatus::FromPass3);
    out << m.prefix << StoreToHL(LowOf(src)) << m.d << m.prefix << StoreToHL(HighOf(src)) << Next(m.d);
  } else if (src == Z80_UNK && !SquareBracket(lp)) {
    int d = m.d;
    out << m.prefix << 0x36 << d << GetByte(lp);
  }
}

// LD (nn),source.
void StoreAddress(Bytes& out, int address) {
  int src = GetRegister(lp);
  if (src == Z80_A)
    out << 0x32;
  else if (src == Z80_HL)
    out << kStHLmem;
  else if (src == Z80_BC || src == Z80_DE || src == Z80_SP)
    out << 0xED << 0x43 + PairField(src);
  else if (IsIndex(src))
    out << src << kStHLmem;
  else
    return;
  PutWord(out, address);
}

void LoadToMemory(Bytes& out) {
  Indirect m;
  if (!OpenIndirect(lp, m)) return;
  int address = 0;
  bool pointer = m.reg == Z80_BC || m.reg == Z80_DE || m.reg == Z80_HL || IsIndex(m.reg);
  if (!pointer) address = GetWord(lp);  // another register name is consumed, then the address
  if (!CloseIndirect(lp, m) || !comma(lp)) return;
  if (m.reg == Z80_BC || m.reg == Z80_DE) {
    if (GetRegister(lp) == Z80_A) out << (m.reg == Z80_BC ? 0x02 : 0x12);
  } else if (m.reg == Z80_HL) {
    StoreHL(out);
  } else if (IsIndex(m.reg)) {
    StoreIndex(out, m);
  } else {
    StoreAddress(out, address);
  }
}

void LoadSet() {
  Bytes out;
  int dst = GetRegister(lp);
  if (Is8(dst))
    LoadReg8(out, dst);
  else if (IsHalf(dst))
    LoadHalf(out, dst);
  else if (dst == Z80_I || dst == Z80_R)
    LoadIR(out, dst);
  else if (dst == Z80_BC || dst == Z80_DE || dst == Z80_HL)
    LoadPair(out, dst);
  else if (dst == Z80_SP)
    LoadSP(out);
  else if (IsIndex(dst))
    LoadIndex(out, dst);
  else if (dst == Z80_UNK)
    LoadToMemory(out);
  out.Emit();  // F and AF are no destination
}

// ---- LDI and LDD with operands: a load, then the pointer stepped ----

struct BlockLoad {
  int plain;  // ED A0 / ED A8 second byte
  int step;   // INC or DEC of a pair, plus the pair field
  bool wide;  // the pair forms exist (LDI only)
};
constexpr BlockLoad kLdi = {0xA0, kInc16, true};
constexpr BlockLoad kLdd = {0xA8, kDec16, false};

void Step(Bytes& out, const BlockLoad& b, int pointer) {
  if (IsIndex(pointer))
    out << pointer << b.step + PairField(Z80_HL);
  else
    out << b.step + PairField(pointer);
}

// LDI r,(HL) / r,(IX+d) / A,(BC) / A,(DE)
void BlockLoad8(Bytes& out, const BlockLoad& b, int r) {
  Indirect m;
  if (!comma(lp) || !OpenIndirect(lp, m)) return;
  bool viaA = m.reg == Z80_BC || m.reg == Z80_DE;
  if (viaA ? r != Z80_A : (m.reg != Z80_HL && !IsIndex(m.reg))) return;
  if (!CloseIndirect(lp, m)) return;
  if (viaA)
    out << (m.reg == Z80_BC ? 0x0A : 0x1A);
  else if (m.prefix)
    out << m.prefix << LoadFromHL(r) << m.d;
  else
    out << LoadFromHL(r);
  Step(out, b, m.reg);
}

// LDI BC/DE,(HL) and BC/DE/HL,(IX+d): both bytes from the same place, the
// pointer stepped after each.
void BlockLoad16(Bytes& out, const BlockLoad& b, int pair) {
  Indirect m;
  if (!comma(lp) || !OpenIndirect(lp, m)) return;
  if (m.reg == Z80_HL ? pair == Z80_HL : !IsIndex(m.reg)) return;
  if (!CloseIndirect(lp, m)) return;
  for (int r : {LowOf(pair), HighOf(pair)}) {
    if (m.prefix)
      out << m.prefix << LoadFromHL(r) << m.d;
    else
      out << LoadFromHL(r);
    Step(out, b, m.reg);
  }
}

// LDI (BC),A / (DE),A / (HL),source / (IX+d),source
void BlockStore(Bytes& out, const BlockLoad& b, const Indirect& m) {
  if (m.reg == Z80_UNK || !CloseIndirect(lp, m) || !comma(lp)) return;
  int src = GetRegister(lp);
  if (m.reg == Z80_BC || m.reg == Z80_DE) {
    if (src == Z80_A) out << (m.reg == Z80_BC ? 0x02 : 0x12);
  } else if (m.reg != Z80_HL && !IsIndex(m.reg)) {
    return;
  } else if (Is8(src)) {
    if (m.prefix)
      out << m.prefix << StoreToHL(src) << m.d;
    else
      out << StoreToHL(src);
  } else if (src == Z80_UNK && !SquareBracket(lp)) {
    int d = m.d;
    if (m.prefix)
      out << m.prefix << 0x36 << d << GetByte(lp);
    else
      out << 0x36 << GetByte(lp);
  } else if (b.wide && (src == Z80_BC || src == Z80_DE || (src == Z80_HL && m.prefix))) {
    for (int r : {LowOf(src), HighOf(src)}) {
      if (m.prefix)
        out << m.prefix << StoreToHL(r) << m.d;
      else
        out << StoreToHL(r);
      Step(out, b, m.reg);
    }
    return;
  }
  if (out.size()) Step(out, b, m.reg);
}

void BlockLoadSet(const BlockLoad& b) {
  Bytes out;
  int r = GetRegister(lp);
  Indirect m;
  if (Is8(r))
    BlockLoad8(out, b, r);
  else if (b.wide && (r == Z80_BC || r == Z80_DE || r == Z80_HL))
    BlockLoad16(out, b, r);
  else if (r == Z80_UNK && OpenIndirect(lp, m))
    BlockStore(out, b, m);
  else
    out << 0xED << b.plain;  // no operands, or a register without a form here
  out.Emit();
}

void BlockLoadInstruction(const BlockLoad& b) {
  if (!Fake()) {
    int list[] = {0xED, b.plain, -1};
    return CodeGen::EmitBytes(list);
  }
  do BlockLoadSet(b);
  while (MoreOperands());
}

// ---- PUSH and POP ----

}  // namespace

// One list item: BC, DE, HL, AF, IX or IY. base is the byte for BC.
bool StackRegister(int base, StackItem& item) {
  char* start = lp;
  int r = GetRegister(lp);
  item.prefix = IsIndex(r) ? r : 0;
  if (r == Z80_BC || r == Z80_DE || r == Z80_HL)
    item.code = base + PairField(r);
  else if (r == Z80_AF)
    item.code = base + 0x30;
  else if (IsIndex(r))
    item.code = base + 0x20;
  else {
    lp = start;  // left on the line, so that it is reported rather than dropped
    return false;
  }
  return true;
}

namespace {

// Collects the list (items separated as MoreOperands reads them) while fewer
// than 28 bytes are collected and emits it in the written order, or in the
// reverse order of the registers.
void StackList(int base, bool reverse) {
  StackItem items[28];
  int count = 0;
  int size = 0;
  for (;;) {
    if (!StackRegister(base, items[count])) {
      comma(lp);
      break;
    }
    size += items[count++].prefix ? 2 : 1;
    if (size >= 28 || !MoreOperands()) break;
  }
  Bytes out;
  for (int i = 0; i < count; ++i) {
    const StackItem& item = items[reverse ? count - 1 - i : i];
    if (item.prefix) out << item.prefix;
    out << item.code;
  }
  out.Emit();
}

// EX DE,HL / EX HL,DE: after the comma the other register must follow.
bool ExComma() {
  if (comma(lp)) return true;
  Error("[EX] Comma expected", nullptr, EStatus::FromPass2);
  return false;
}

}  // namespace

// LD destination, source [, destination, source ...]
void OpCode_LD() {
  do LoadSet();
  while (MoreOperands());
}

// LDI [destination, source [, ...]]
void OpCode_LDI() { BlockLoadInstruction(kLdi); }

// LDD [destination, source [, ...]]
void OpCode_LDD() { BlockLoadInstruction(kLdd); }

// EX AF[,AF['] ] | DE,HL | HL,DE | (SP),HL|IX|IY
void OpCode_EX() {
  Bytes out;
  Indirect m;
  int r = GetRegister(lp);
  if (r == Z80_AF) {
    if (!comma(lp)) {
      out << 0x08;
    } else if (GetRegister(lp) == Z80_AF) {
      if (*lp == '\'') ++lp;
      out << 0x08;
    }
  } else if (r == Z80_DE || r == Z80_HL) {
    if (ExComma() && GetRegister(lp) == (r == Z80_DE ? Z80_HL : Z80_DE)) out << 0xEB;
  } else if (r == Z80_UNK && OpenBracket(lp, m) && m.reg == Z80_SP && CloseIndirect(lp, m) && ExComma()) {
    int src = GetRegister(lp);
    if (IsIndex(src)) out << src;
    if (src == Z80_HL || IsIndex(src)) out << 0xE3;
  }
  out.Emit();
}

// PUSH pair [, pair ...]
void OpCode_PUSH() { StackList(0xC5, false); }

// POP pair [, pair ...]   popped in the written order
void OpCode_POP() { StackList(0xC1, false); }

// POP pair [, pair ...]   popped in the reverse of the written order
void OpCode_POPreverse() { StackList(0xC1, true); }

}  // namespace hw::cpu::Z80
