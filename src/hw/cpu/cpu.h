// CPU selection.
#pragma once

namespace hw::cpu {
enum class ID { Z80 = 0, Z80_STRICT = 1 };
extern const char* const NAMES[];
constexpr int NAMES_COUNT = 2;
extern void (*GetOpcode)();
void Init();
void Select(ID id);
}  // namespace hw::cpu
