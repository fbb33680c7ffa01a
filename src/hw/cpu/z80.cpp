// Z80 dispatcher. PROVISIONAL: every word is unrecognised until the encoder lands.
#include "hw/cpu/z80.h"

#include "driver/errors.h"
#include "driver/messages.h"
#include "io/reader.h"
#include "parser/lexer.h"
#include "parser/parser.h"

namespace hw::cpu::Z80 {

namespace config {
bool allow_fake_instructions = true;  // multi-instruction forms accepted (CPU "Z80")
}
CFunctionTable OpCodeTable;  // mnemonic -> handler

void Init() {}

void GetOpCode() {
  bp = lp;
  char* word = getinstr(lp);
  if (!word) {
    Error(msg::UnrecognizedInstruction, lp, EStatus::FromPass3);
    return;
  }
  if (OpCodeTable.zoek(word)) return;
  Error(msg::UnrecognizedInstruction, bp, EStatus::FromPass3);
  *lp = 0;
}

int GetRegister(char*&) { return Z80_UNK; }
int getz80cond(char*&) { return Z80C_UNK; }
int GetByte(char*&) { return 0; }
int GetWord(char*&) { return 0; }
int z80GetIDxoffset(char*&) { return 0; }
bool GetAddress(char*&, aint& value) {
  value = 0;
  return false;
}

}  // namespace hw::cpu::Z80
