// Z80 encoder: mnemonic table, dispatcher and operand readers.
#pragma once
#include "driver/types.h"
#include "parser/functable.h"

namespace hw::cpu::Z80 {
namespace config {
extern bool allow_fake_instructions;
}
extern CFunctionTable OpCodeTable;

// Register codes returned by GetRegister.
enum Reg {
  Z80_B = 0, Z80_C = 1, Z80_D = 2, Z80_E = 3, Z80_H = 4, Z80_L = 5, Z80_A = 7,
  Z80_I = 8, Z80_R = 9, Z80_F = 10,
  Z80_BC = 16, Z80_DE = 32, Z80_HL = 48, Z80_SP = 64, Z80_AF = 80,
  Z80_IXH = 49, Z80_IXL = 50, Z80_IYH = 51, Z80_IYL = 52,
  Z80_IX = 221, Z80_IY = 253, Z80_UNK = -1,
};
// Condition codes returned by getz80cond.
enum Cond { Z80C_C = 0, Z80C_M = 1, Z80C_NC = 2, Z80C_NZ = 3, Z80C_P = 4, Z80C_PE = 5, Z80C_PO = 6, Z80C_Z = 7, Z80C_UNK = 8 };

void Init();
void GetOpCode();
int GetRegister(char*& p);
int getz80cond(char*& p);
int GetByte(char*& p);
int GetWord(char*& p);
int z80GetIDxoffset(char*& p);
bool GetAddress(char*& p, aint& value);
}  // namespace hw::cpu::Z80
