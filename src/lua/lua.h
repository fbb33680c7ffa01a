// Embedded script host (the scripting program only).
#pragma once

namespace lua {
// Starts the interpreter unless it runs already. The first script of a run
// calls it, so that a source without scripts never pays for the start.
void Start();
void Deinit();
void InsertDirectives();
}  // namespace lua
