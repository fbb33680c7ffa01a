// Z80 encoder: mnemonic table, dispatcher, operand readers and one handler per
// mnemonic. Handlers read their operands at the parse cursor lp and emit
// through CodeGen; an empty byte list means "Illegal instruction".
#pragma once
#include "driver/types.h"
#include "parser/functable.h"

namespace hw::cpu::Z80 {
namespace config {
extern bool allow_fake_instructions;  // multi-instruction forms accepted (CPU "Z80")
}
extern CFunctionTable OpCodeTable;

// Register codes returned by GetRegister. 0..7 are the register field values,
// the pairs are their field value times 16, IX/IY their prefix bytes.
enum Reg {
  Z80_B = 0,
  Z80_C = 1,
  Z80_D = 2,
  Z80_E = 3,
  Z80_H = 4,
  Z80_L = 5,
  Z80_A = 7,
  Z80_I = 8,
  Z80_R = 9,
  Z80_F = 10,
  Z80_BC = 16,
  Z80_DE = 32,
  Z80_HL = 48,
  Z80_SP = 64,
  Z80_AF = 80,
  Z80_IXH = 49,
  Z80_IXL = 50,
  Z80_IYH = 51,
  Z80_IYL = 52,
  Z80_IX = 221,
  Z80_IY = 253,
  Z80_UNK = -1,
};
// Condition codes returned by getz80cond (not the opcode field; see CondField).
enum Cond {
  Z80C_C = 0,
  Z80C_M = 1,
  Z80C_NC = 2,
  Z80C_NZ = 3,
  Z80C_P = 4,
  Z80C_PE = 5,
  Z80C_PO = 6,
  Z80C_Z = 7,
  Z80C_UNK = 8
};

void Init();
void GetOpCode();
// GetOpCode for the word at lp read already: word, its slot in OpCodeTable
// (CFunctionTable::Slot) and where it ends.
void GetOpCodeOf(const char* word, int slot, char* after);
int GetRegister(char*& p);
int getz80cond(char*& p);
int GetByte(char*& p);
int GetWord(char*& p);
int z80GetIDxoffset(char*& p);
bool GetAddress(char*& p, aint& value);

// Instructions without operands.
#define Z80_FIXED(name, byte) void OpCode_##name();
#define Z80_FIXED2(name, prefix, byte) void OpCode_##name();
#include "hw/cpu/z80_fixed.h"
#undef Z80_FIXED
#undef Z80_FIXED2

void OpCode_IM();
void OpCode_RST();
// Loads, exchanges, stack.
void OpCode_LD();
void OpCode_LDI();
void OpCode_LDD();
void OpCode_EX();
void OpCode_PUSH();
void OpCode_POP();
void OpCode_POPreverse();
// Arithmetic, logic, rotates, shifts, bits, multiplies.
void OpCode_ADD();
void OpCode_ADC();
void OpCode_SUB();
void OpCode_SBC();
void OpCode_AND();
void OpCode_XOR();
void OpCode_OR();
void OpCode_CP();
void OpCode_INC();
void OpCode_DEC();
void OpCode_RLC();
void OpCode_RRC();
void OpCode_RL();
void OpCode_RR();
void OpCode_SLA();
void OpCode_SRA();
void OpCode_SLL();
void OpCode_SRL();
void OpCode_BIT();
void OpCode_RES();
void OpCode_SET();
void OpCode_MULUB();
void OpCode_MULUW();
// Jumps, calls, ports.
void OpCode_JP();
void OpCode_JR();
void OpCode_DJNZ();
void OpCode_CALL();
void OpCode_RET();
void OpCode_IN();
void OpCode_OUT();
}  // namespace hw::cpu::Z80
