// CPU selection.
#include "hw/cpu/cpu.h"

#include "driver/options.h"
#include "hw/cpu/syntax.h"
#include "hw/cpu/z80.h"
#include "hw/cpu/z80n.h"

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
  // The Next's mnemonics first: the table keeps the first handler of a name,
  // and its ADD, JP and PUSH also read every Z80 form.
  if (Options::ZxNext != Options::ZxNextMode::Off) Z80N::Init();
  Z80::Init();
  GetOpcode = Z80::GetOpCode;
  GetOpcodeOf = Z80::GetOpCodeOf;
}

}  // namespace hw::cpu
