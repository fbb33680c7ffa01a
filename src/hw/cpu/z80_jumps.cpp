// Jumps, calls, returns and the port instructions.
#include <cstdint>
#include <cstdio>

#include "codegen/codegen.h"
#include "driver/errors.h"
#include "hw/cpu/z80_build.h"
#include "io/reader.h"
#include "parser/lexer.h"

namespace hw::cpu::Z80 {

namespace {

// The opcode condition field (bits 3-5) of each condition code of getz80cond.
constexpr int CondField[] = {
    3,  // C
    7,  // M, S
    2,  // NC
    0,  // NZ
    6,  // P, NS
    5,  // PE
    4,  // PO
    1,  // Z
};
constexpr int kJrConditions = 4;  // JR has only NZ, Z, NC and C (fields 0-3)

// JP/CALL [cc,] target: plain is the unconditional opcode, conditional the
// one for field 0. Without the comma after a condition the target is read
// but nothing is built.
void AbsoluteTarget(Bytes& out, int cond, int plain, int conditional, const char* lostMessage) {
  int opcode = plain;
  if (cond != Z80C_UNK) opcode = comma(lp) ? conditional + DstField(CondField[cond]) : -1;
  aint target;
  GetAddress(lp, target);
  if (opcode < 0) return;
  if (target > 0xFFFF) Warning(lostMessage, nullptr, EStatus::FromPass2);
  out << opcode << (target & 0xFF) << ((uint32_t)target >> 8 & 0xFF);
}

// JP HL|IX|IY with or without brackets. True when the operand was such a form
// or is refused; false when it is to be read as a target, with the cursor on
// it (a '(' that holds no register belongs to the target expression).
bool JumpThroughRegister(Bytes& out) {
  int r = GetRegister(lp);
  if (r == Z80_HL || IsIndex(r)) {
    if (IsIndex(r)) out << r;
    out << 0xE9;
    return true;
  }
  if (r != Z80_UNK) return true;
  Indirect m;
  if (!OpenBracket(lp, m)) return false;
  if (m.reg == Z80_HL || IsIndex(m.reg)) {
    if (!CloseIndirect(lp, m)) return true;
    if (m.prefix) out << m.prefix;
    out << 0xE9;
    return true;
  }
  if (m.reg != Z80_UNK) return false;  // another register is consumed; the target follows it
  if (m.close == ']') return true;
  lp = m.open;
  return false;
}

}  // namespace

void JumpSet() {
  Bytes out;
  int cond = getz80cond(lp);
  if (cond != Z80C_UNK || !JumpThroughRegister(out)) AbsoluteTarget(out, cond, 0xC3, 0xC2, "[JP] Bytes lost");
  out.Emit();
}

namespace {

void CallSet() {
  Bytes out;
  AbsoluteTarget(out, getz80cond(lp), 0xCD, 0xC4, "[CALL] Bytes lost");
  out.Emit();
}

// The displacement byte of JR/DJNZ, counted from the address after the
// two-byte instruction (the displaced address inside DISP). Out of range it
// is reported and 0; without a target it is 0.
// A forward target reads 0 until its label is known, so that early passes
// often find it out of range: the report is formatted only where it is shown.
int Displacement(const char* rangeFormat, EStatus status) {
  aint target;
  if (!GetAddress(lp, target)) return 0;
  aint e = WrapSub(target, WrapAdd(CurAddress, 2));
  if (e >= -128 && e <= 127) return e & 0xFF;
  if (!ErrorShown(status)) return 0;
  char message[64];
  snprintf(message, sizeof message, rangeFormat, (int)e);
  Error(message, nullptr, status);
  return 0;
}

void RelativeJumpSet() {
  Bytes out;
  int cond = getz80cond(lp);
  int opcode = 0x18;
  if (cond != Z80C_UNK) {
    int field = CondField[cond];
    if (field >= kJrConditions) {
      Error("[JR] Illegal condition", nullptr, EStatus::FromPass2);
      return out.Emit();
    }
    opcode = comma(lp) ? 0x20 + DstField(field) : -1;
  }
  int e = Displacement("[JR] Target out of range (%i)", EStatus::FromPass3);
  if (opcode >= 0) out << opcode << e;
  out.Emit();
}

void DjnzSet() {
  Bytes out;
  out << 0x10 << Displacement("[DJNZ] Target out of range (%i)", EStatus::FromPass2);
  out.Emit();
}

// IN r,(C) / IN F,(C) / IN A,(n); the closing bracket places the opcode.
void InOperands(Bytes& out, int r) {
  Indirect m;
  if (!comma(lp) || !OpenBracket(lp, m)) return;
  if (m.reg == Z80_C) {
    if (CloseIndirect(lp, m)) out << 0xED << (r == Z80_F ? 0x70 : 0x40 + DstField(r));
  } else if (r == Z80_A) {
    int port = GetByte(lp);  // a register name other than C has been consumed
    if (CloseIndirect(lp, m)) out << 0xDB << port;
  }
}

void InSet() {
  Bytes out;
  Indirect m;
  int r = GetRegister(lp);
  if (Is8(r) || r == Z80_F) {
    InOperands(out, r);
  } else if (r == Z80_UNK && OpenBracket(lp, m) && m.reg == Z80_C && CloseIndirect(lp, m)) {
    out << 0xED << 0x70;  // IN (C)
  }
  out.Emit();
}

// OUT (C),source: r, or the value 0 (ED 71). A register name without a form
// is consumed and the value read after it.
void OutC(Bytes& out) {
  int r = GetRegister(lp);
  if (Is8(r))
    out << 0xED << 0x41 + DstField(r);
  else if (GetByte(lp) == 0)
    out << 0xED << 0x71;
}

void OutSet() {
  Bytes out;
  Indirect m;
  if (OpenBracket(lp, m)) {
    if (m.reg == Z80_C) {
      if (CloseIndirect(lp, m) && comma(lp)) OutC(out);
    } else {
      int port = GetByte(lp);  // a register name other than C has been consumed
      if (CloseIndirect(lp, m) && comma(lp) && GetRegister(lp) == Z80_A) out << 0xD3 << port;
    }
  }
  out.Emit();
}

}  // namespace

// JP [cc,] target | HL | IX | IY | (HL) | (IX) | (IY) [, ...]
void OpCode_JP() {
  do JumpSet();
  while (MoreOperands());
}

// CALL [cc,] target [, ...]
void OpCode_CALL() {
  do CallSet();
  while (MoreOperands());
}

// JR [NZ|Z|NC|C,] target [, ...]
void OpCode_JR() {
  do RelativeJumpSet();
  while (MoreOperands());
}

// DJNZ target [, ...]
void OpCode_DJNZ() {
  do DjnzSet();
  while (MoreOperands());
}

// RET [cc] [, cc ...]: single bytes, so a failed condition never ends the line.
void OpCode_RET() {
  do {
    int cond = getz80cond(lp);
    CodeGen::EmitByte(cond == Z80C_UNK ? 0xC9 : 0xC0 + DstField(CondField[cond]));
  } while (MoreOperands());
}

// IN r,(C) | F,(C) | (C) | A,(n) [, ...]
void OpCode_IN() {
  do InSet();
  while (MoreOperands());
}

// OUT (C),r | (C),0 | (n),A [, ...]
void OpCode_OUT() {
  do OutSet();
  while (MoreOperands());
}

}  // namespace hw::cpu::Z80
