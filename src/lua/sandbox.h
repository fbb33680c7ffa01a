// Bounds of the script interpreter: its memory limit, and what scripts lose
// under --safe.
#pragma once

struct lua_State;

namespace lua {
// A new interpreter whose allocations stop at the --lua-memory limit: a
// script that grows past it fails with "not enough memory" like any script
// error, and the assembler goes on. Null when even the state cannot be made.
lua_State* NewLimitedState();
// Under --safe: the functions that run commands, end the program, read the
// environment or write, rename or remove files are replaced by ones that
// raise an error naming them; files are read, and modules loaded, only from
// inside the allowed folders; precompiled chunks, C modules and the debug
// library (which reaches past all of this) are gone.
void RestrictForSafeMode(lua_State* L);
// Loads a script file as a chunk onto the stack, as luaL_loadfile does; under
// --safe a precompiled chunk is refused.
int LoadScriptFile(lua_State* L, const char* path);
}  // namespace lua
