// Z80 dispatcher, mnemonic registration, the instructions without operands,
// IM and RST.
#include "hw/cpu/z80.h"

#include "codegen/codegen.h"
#include "driver/errors.h"
#include "driver/messages.h"
#include "driver/options.h"
#include "hw/cpu/z80_build.h"
#include "io/reader.h"
#include "parser/lexer.h"
#include "parser/parser.h"

namespace hw::cpu::Z80 {

namespace config {
bool allow_fake_instructions = true;  // multi-instruction forms accepted; set by hw::cpu::Select
}
CFunctionTable OpCodeTable;  // mnemonic -> handler, filled at every CPU selection

#define Z80_FIXED(name, byte) \
  void OpCode_##name() { CodeGen::EmitByte(byte); }
#define Z80_FIXED2(name, prefix, byte) \
  void OpCode_##name() {               \
    int list[] = {prefix, byte, -1};   \
    CodeGen::EmitBytes(list);          \
  }
#include "hw/cpu/z80_fixed.h"
#undef Z80_FIXED
#undef Z80_FIXED2

namespace {

// Every mnemonic but pop, in registration order (it decides the probe order).
constexpr OpCodeRow OpCodes[] = {
    {"adc", OpCode_ADC}, {"add", OpCode_ADD},   {"and", OpCode_AND},     {"bit", OpCode_BIT},     {"call", OpCode_CALL},
    {"cp", OpCode_CP},   {"dec", OpCode_DEC},   {"djnz", OpCode_DJNZ},   {"ex", OpCode_EX},       {"im", OpCode_IM},
    {"in", OpCode_IN},   {"inc", OpCode_INC},   {"jp", OpCode_JP},       {"jr", OpCode_JR},       {"ld", OpCode_LD},
    {"ldd", OpCode_LDD}, {"ldi", OpCode_LDI},   {"mulub", OpCode_MULUB}, {"muluw", OpCode_MULUW}, {"or", OpCode_OR},
    {"out", OpCode_OUT}, {"push", OpCode_PUSH}, {"res", OpCode_RES},     {"ret", OpCode_RET},     {"rl", OpCode_RL},
    {"rlc", OpCode_RLC}, {"rr", OpCode_RR},     {"rrc", OpCode_RRC},     {"rst", OpCode_RST},     {"sbc", OpCode_SBC},
    {"set", OpCode_SET}, {"sla", OpCode_SLA},   {"sli", OpCode_SLL},     {"sll", OpCode_SLL},     {"sra", OpCode_SRA},
    {"srl", OpCode_SRL}, {"sub", OpCode_SUB},   {"xor", OpCode_XOR},
#define Z80_FIXED(name, byte) {#name, OpCode_##name},
#define Z80_FIXED2(name, prefix, byte) {#name, OpCode_##name},
#include "hw/cpu/z80_fixed.h"
#undef Z80_FIXED
#undef Z80_FIXED2
};

}  // namespace

// The fixed-form rows carry their handler's upper-case name: registering a
// lower-case copy gives both cases, as for the other rows.
void Register(const char* name, void (*handler)()) {
  char lower[8];
  size_t n = 0;
  for (; name[n] && n < sizeof lower - 1; ++n) lower[n] = name[n] >= 'A' && name[n] <= 'Z' ? name[n] + 32 : name[n];
  lower[n] = 0;
  OpCodeTable.Insert(lower, handler);
}

// Running it again in a later pass would change nothing: a name already
// present is refused by the table, so the POP order chosen first stays. So
// the mnemonics are registered by the first selection only.
void Init() {
  static bool registered = false;  // the table holds the mnemonics
  if (registered) return;
  registered = true;
  for (const OpCodeRow& row : OpCodes) Register(row.name, row.handler);
  bool reverse = Options::IsReversePOP || Options::IsKelvoCompatibilityMode;
  Register("pop", reverse ? OpCode_POPreverse : OpCode_POP);
}

void GetOpCode() {
  bp = lp;
  char* word = getinstr(lp);
  if (!word) {
    // The text stays on the line, so the line parser reports it as well.
    Error(msg::UnrecognizedInstruction, lp, EStatus::FromPass3);
    return;
  }
  if (OpCodeTable.zoek(word)) return;
  Error(msg::UnrecognizedInstruction, bp, EStatus::FromPass3);
  *lp = 0;
}

void GetOpCodeOf(const char* word, int slot, char* after) {
  bp = lp;
  lp = after;
  if (OpCodeTable.zoek(word, slot, false)) return;
  Error(msg::UnrecognizedInstruction, bp, EStatus::FromPass3);
  *lp = 0;
}

// IM 0|1|2
void OpCode_IM() {
  static constexpr int Modes[] = {0x46, 0x56, 0x5E};  // second byte of IM 0, IM 1, IM 2
  Bytes out;
  int mode = GetByte(lp);
  if (mode <= 2) out << 0xED << Modes[mode];
  out.Emit();
}

// RST address [, address ...]   with address one of 0, 8, ... 56
void OpCode_RST() {
  do {
    int address = GetByte(lp);
    if (address & ~0x38) {
      Error("[RST] Illegal operand", line, EStatus::FromPass2);
      *lp = 0;
      return;
    }
    CodeGen::EmitByte(0xC7 + address);
  } while (MoreOperands());
}

}  // namespace hw::cpu::Z80
