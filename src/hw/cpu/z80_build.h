// Pieces shared by the handler files of the Z80 encoder: opcode field helpers,
// the byte list a handler fills, and the readers of bracketed operands.
#pragma once
#include "hw/cpu/z80.h"

namespace hw::cpu::Z80 {

// Opcode fields from register codes.
constexpr int SrcField(int r) { return r; }                           // bits 0-2: B=0 ... A=7, 6 = (HL)
constexpr int DstField(int r) { return r << 3; }                      // bits 3-5
constexpr int PairField(int pair) { return pair - Z80_BC; }           // bits 4-5: BC, DE, HL, SP
constexpr int HighOf(int pair) { return (pair - Z80_BC) >> 3; }       // B, D, H of BC, DE, HL
constexpr int LowOf(int pair) { return ((pair - Z80_BC) >> 3) + 1; }  // C, E, L

constexpr bool Is8(int r) { return r >= Z80_B && r <= Z80_A && r != 6; }
constexpr bool IsHalf(int r) { return r >= Z80_IXH && r <= Z80_IYL; }
constexpr bool IsIndex(int r) { return r == Z80_IX || r == Z80_IY; }
constexpr bool IsPair(int r) { return r == Z80_BC || r == Z80_DE || r == Z80_HL || r == Z80_SP; }
constexpr int HalfPrefix(int half) { return half <= Z80_IXL ? 0xDD : 0xFD; }
constexpr int HalfField(int half) { return (half & 1) ? Z80_H : Z80_L; }  // IXH/IYH act as H, IXL/IYL as L
constexpr int Next(int d) { return (d + 1) & 0xFF; }                      // displacement of the high byte

// Multi-instruction forms are built only while the CPU variant allows them.
inline bool Fake() { return config::allow_fake_instructions; }

// The bytes of one operand set. Nothing put means "no valid form": emitting
// then reports "Illegal instruction".
class Bytes {
 public:
  Bytes& operator<<(int byte) {
    if (count_ < kCapacity) list_[count_++] = byte & 0xFF;
    return *this;
  }
  int size() const { return count_; }
  void Emit();

 private:
  static constexpr int kCapacity = 31;  // the longest list is a PUSH list of 29 bytes
  int list_[kCapacity];
  int count_ = 0;
};

// A bracketed operand: '(' or '[' and the register named right after it.
struct Indirect {
  char* open = nullptr;  // the opening bracket
  char close = 0;        // the bracket that must close it
  int reg = Z80_UNK;     // register after the bracket, Z80_UNK for none
  int prefix = 0;        // DD or FD when reg is IX or IY
  int d = 0;             // displacement after IX/IY, low 8 bits
};
// Reads the bracket and the register after it. False with the cursor
// unchanged when no bracket follows.
bool OpenBracket(char*& p, Indirect& m);
// The same and, after IX/IY, the displacement.
bool OpenIndirect(char*& p, Indirect& m);
bool CloseIndirect(char*& p, const Indirect& m);

// The memory operand of the eight-bit instructions, closing bracket included.
enum class Mem {
  None,      // no bracket: cursor unchanged
  HL,        // (HL)
  Index,     // (IX+d) or (IY+d)
  Unclosed,  // (HL or (IX+d without its closing bracket
  Other,     // another register or no register after the bracket (see m.reg)
};
Mem ReadMem(char*& p, Indirect& m);

// The eight-bit operand shared by INC, DEC, the rotates and the bit
// instructions: r, (HL) or (IX+d); the caller handles the rest.
struct Operand8 {
  Mem mem = Mem::None;
  int reg = Z80_UNK;  // register when mem is None
  Indirect m;
};
Operand8 ReadOperand8(char*& p);

// True, past the separator, when the line goes on with a further operand set:
// a comma, or with the syntax letter a only ",," (syntax.cpp).
bool MoreOperands();
// A comma inside one operand set (A,s or (IX+d),r); with the syntax letter a
// a ",," there is the separator of the next set instead, and is left alone.
bool OperandComma(char*& p);

// An operand that can only be a value but begins with a square bracket or
// with a bracket that holds a register name: it is refused.
bool RegisterBracketOrSquare(char* p);

// Pieces of the Z80 handlers that the ZX Spectrum Next's handlers of the same
// mnemonics fall back on (z80n.cpp): one operand set of ADD and of JP, one
// item of a PUSH or POP list, and the registration of a mnemonic.
void AddSet();
void JumpSet();
struct StackItem {
  int prefix;  // DD/FD, 0 for none
  int code;    // the PUSH or POP byte
};
// BC, DE, HL, AF, IX or IY, with base the byte for BC. False with the cursor
// unchanged for anything else.
bool StackRegister(int base, StackItem& item);
struct OpCodeRow {
  const char* name;  // lower case; the table adds the upper-case form
  void (*handler)();
};
// Registers name in lower case (up to 7 letters) and its upper-case form.
void Register(const char* name, void (*handler)());

}  // namespace hw::cpu::Z80
