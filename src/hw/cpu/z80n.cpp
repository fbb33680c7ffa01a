// ZX Spectrum Next instructions: the forms without operands, MIRROR, TEST,
// the barrel shifts, MUL, NEXTREG, and the Next forms of ADD, JP and PUSH.
// The handlers of ADD, JP and PUSH take the Z80 forms as well: an operand
// that is an error on the Z80 gets the Next meaning, everything else goes to
// the Z80 code unchanged, so that a source keeps its bytes with the option.
#include "hw/cpu/z80n.h"

#include "codegen/codegen.h"
#include "driver/errors.h"
#include "driver/options.h"
#include "hw/cpu/z80_build.h"
#include "io/reader.h"
#include "parser/lexer.h"

namespace hw::cpu::Z80N {

using Z80::Bytes;
using Z80::GetByte;
using Z80::GetRegister;
using Z80::GetWord;
using Z80::MoreOperands;

namespace {

#define Z80N_FIXED(name, byte)     \
  void OpCode_##name() {           \
    int list[] = {0xED, byte, -1}; \
    CodeGen::EmitBytes(list);      \
  }
#define Z80N_TRAP(name, byte)      \
  void OpCode_##name() {           \
    int list[] = {0xDD, byte, -1}; \
    CodeGen::EmitBytes(list);      \
  }
#include "hw/cpu/z80n_fixed.h"
#undef Z80N_FIXED
#undef Z80N_TRAP

// An operand that no value of the Next's instructions may be: a register
// name, a register in brackets or a square bracket (always memory, and these
// instructions have no memory operand). A '(' without a register belongs to
// the value, as in LD B,(5).
bool RefusedAsValue(char* p) { return GetRegister(p) != Z80::Z80_UNK || Z80::RegisterBracketOrSquare(p); }

// A value written at p. ADD rr,nn and PUSH nn need one: an empty operand
// keeps its Z80 meaning (PUSH BC, is PUSH BC).
bool ValueFollows(char* p) {
  if (RefusedAsValue(p)) return false;
  SkipBlanks(p);
  return *p != 0;
}

// A word pushed by PUSH nn: the high byte comes first.
void PutPushedWord(Bytes& out, int word) { out << 0xED << 0x8A << (word >> 8) << word; }

// The two-register forms: first,second exactly, nothing else.
void TwoRegisters(int first, int second, int opcode) {
  Bytes out;
  if (GetRegister(lp) == first && comma(lp) && GetRegister(lp) == second) out << 0xED << opcode;
  out.Emit();
}

// The 16-bit registers that ADD takes A or a word into.
struct AddRow {
  int pair;      // register code of HL, DE or BC
  int withA;     // second opcode byte of ADD rr,A
  int withWord;  // second opcode byte of ADD rr,nn
};
constexpr AddRow AddRows[] = {
    {Z80::Z80_HL, 0x31, 0x34},  // ADD HL,A / ADD HL,nn
    {Z80::Z80_DE, 0x32, 0x35},  // ADD DE,A / ADD DE,nn
    {Z80::Z80_BC, 0x33, 0x36},  // ADD BC,A / ADD BC,nn
};

const AddRow* FindAddRow(int pair) {
  for (const AddRow& row : AddRows)
    if (row.pair == pair) return &row;
  return nullptr;
}

// One operand set rr,A or rr,nn. False with the cursor back at its start for
// every other operand set, which the Z80 ADD reads.
bool NextAddSet() {
  char* start = lp;
  const AddRow* row = FindAddRow(GetRegister(lp));
  if (row && comma(lp)) {
    Bytes out;
    int source = GetRegister(lp);
    if (source == Z80::Z80_A) {
      out << 0xED << row->withA;
    } else if (source == Z80::Z80_UNK && ValueFollows(lp)) {
      int word = GetWord(lp);
      out << 0xED << row->withWord << word << (word >> 8);
    }
    if (out.size()) {
      out.Emit();
      return true;
    }
  }
  lp = start;
  return false;
}

// JP (C) or JP [C]; false with the cursor unchanged for any other operand.
bool JumpC() {
  char* start = lp;
  Z80::Indirect m;
  if (Z80::OpenBracket(lp, m) && m.reg == Z80::Z80_C && Z80::CloseIndirect(lp, m)) {
    int list[] = {0xED, 0x98, -1};
    CodeGen::EmitBytes(list);
    return true;
  }
  lp = start;
  return false;
}

// MIRROR [A]
void OpCode_MIRROR() {
  char* start = lp;
  if (GetRegister(lp) != Z80::Z80_A) lp = start;  // anything else is left to the line parser
  int list[] = {0xED, 0x24, -1};
  CodeGen::EmitBytes(list);
}

// TEST n
void OpCode_TEST() {
  Bytes out;
  if (!RefusedAsValue(lp)) out << 0xED << 0x27 << GetByte(lp);
  out.Emit();
}

// BSLA DE,B
void OpCode_BSLA() { TwoRegisters(Z80::Z80_DE, Z80::Z80_B, 0x28); }
// BSRA DE,B
void OpCode_BSRA() { TwoRegisters(Z80::Z80_DE, Z80::Z80_B, 0x29); }
// BSRL DE,B
void OpCode_BSRL() { TwoRegisters(Z80::Z80_DE, Z80::Z80_B, 0x2A); }
// BSRF DE,B
void OpCode_BSRF() { TwoRegisters(Z80::Z80_DE, Z80::Z80_B, 0x2B); }
// BRLC DE,B
void OpCode_BRLC() { TwoRegisters(Z80::Z80_DE, Z80::Z80_B, 0x2C); }
// MUL D,E
void OpCode_MUL() { TwoRegisters(Z80::Z80_D, Z80::Z80_E, 0x30); }

// NEXTREG register,n | register,A
void OpCode_NEXTREG() {
  Bytes out;
  if (RefusedAsValue(lp)) return out.Emit();
  int reg = GetByte(lp);
  if (!comma(lp)) {
    Error("[NEXTREG] Comma expected", nullptr, EStatus::FromPass2);
    return out.Emit();
  }
  int source = GetRegister(lp);
  if (source == Z80::Z80_A)
    out << 0xED << 0x92 << reg;
  else if (source == Z80::Z80_UNK && !RefusedAsValue(lp))
    out << 0xED << 0x91 << reg << GetByte(lp);
  out.Emit();
}

// ADD HL|DE|BC,A | HL|DE|BC,nn | any Z80 form [, ...]
void OpCode_ADD() {
  do
    if (!NextAddSet()) Z80::AddSet();
  while (MoreOperands());
}

// JP (C) | any Z80 form [, ...]
void OpCode_JP() {
  do
    if (!JumpC()) Z80::JumpSet();
  while (MoreOperands());
}

// PUSH pair|nn [, pair|nn ...]: the Z80 list, in which a value is PUSH nn.
// Collected while fewer than 28 bytes are, as the Z80 list is, and emitted in
// the written order.
void OpCode_PUSH() {
  Bytes out;
  Z80::StackItem item;
  for (;;) {
    if (Z80::StackRegister(0xC5, item)) {
      if (item.prefix) out << item.prefix;
      out << item.code;
    } else if (ValueFollows(lp)) {
      PutPushedWord(out, GetWord(lp));
    } else {
      comma(lp);  // the list ends at the first item that is neither
      break;
    }
    if (out.size() >= 28 || !MoreOperands()) break;
  }
  out.Emit();
}

constexpr Z80::OpCodeRow OpCodes[] = {
    {"add", OpCode_ADD},   {"brlc", OpCode_BRLC},       {"bsla", OpCode_BSLA}, {"bsra", OpCode_BSRA},
    {"bsrf", OpCode_BSRF}, {"bsrl", OpCode_BSRL},       {"jp", OpCode_JP},     {"mirror", OpCode_MIRROR},
    {"mul", OpCode_MUL},   {"nextreg", OpCode_NEXTREG}, {"push", OpCode_PUSH}, {"test", OpCode_TEST},
#define Z80N_FIXED(name, byte) {#name, OpCode_##name},
#define Z80N_TRAP(name, byte)
#include "hw/cpu/z80n_fixed.h"
#undef Z80N_FIXED
#undef Z80N_TRAP
};

constexpr Z80::OpCodeRow Traps[] = {
#define Z80N_FIXED(name, byte)
#define Z80N_TRAP(name, byte) {#name, OpCode_##name},
#include "hw/cpu/z80n_fixed.h"
#undef Z80N_FIXED
#undef Z80N_TRAP
};

}  // namespace

// Each set is registered once: a later selection would only be refused the
// names that the table holds already.
void Init() {
  static bool registered = false;       // the Next's instructions are in the table
  static bool trapsRegistered = false;  // and the emulator traps
  if (!registered) {
    registered = true;
    for (const Z80::OpCodeRow& row : OpCodes) Z80::Register(row.name, row.handler);
  }
  if (Options::ZxNext != Options::ZxNextMode::Cspect || trapsRegistered) return;
  trapsRegistered = true;
  for (const Z80::OpCodeRow& row : Traps) Z80::Register(row.name, row.handler);
}

}  // namespace hw::cpu::Z80N
