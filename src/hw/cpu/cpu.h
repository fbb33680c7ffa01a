// CPU selection.
#pragma once

namespace hw::cpu {
enum class ID { Z80 = 0, Z80_STRICT = 1 };
extern const char* const NAMES[];
constexpr int NAMES_COUNT = 2;
extern void (*GetOpcode)();
// The same for the word at lp that the line parser has read already (into
// word, with its function-table slot), ending at after.
extern void (*GetOpcodeOf)(const char* word, int slot, char* after);
void Init();
void Select(ID id);
}  // namespace hw::cpu
