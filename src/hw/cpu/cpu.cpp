// CPU selection.
#include "hw/cpu/cpu.h"

#include "driver/options.h"
#include "hw/cpu/syntax.h"
#include "hw/cpu/z80.h"

namespace hw::cpu {

const char* const NAMES[] = {"Z80", "Z80-STRICT"};
void (*GetOpcode)() = nullptr;                                           // encoder of the selected CPU
void (*GetOpcodeOf)(const char* word, int slot, char* after) = nullptr;  // its entry for a word read already

void Init() {
  Select((ID)Options::DefaultCpu);
  syntax::StartPass();
}

void Select(ID id) {
  Z80::config::allow_fake_instructions = id == ID::Z80;
  Z80::Init();
  GetOpcode = Z80::GetOpCode;
  GetOpcodeOf = Z80::GetOpCodeOf;
}

}  // namespace hw::cpu
