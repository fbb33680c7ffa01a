// Embedded script host (the scripting program only).
#pragma once

namespace lua {
void Init();
void Deinit();
void InsertDirectives();
}  // namespace lua
