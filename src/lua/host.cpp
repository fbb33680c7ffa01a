// The embedded Lua interpreter: its life for the run.
#include "lua/lua.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include "driver/errors.h"
#include "driver/messages.h"
#include "driver/options.h"
#include "lua/sandbox.h"
#include "lua/script.h"

extern "C" int luaopen_pack(lua_State* L);

lua_State* LUA = nullptr;  // the one interpreter, from the first script to the normal end

namespace {

// Panic handler: the message on top of the stack ends the program.
int LuaFatalError(lua_State* L) {
  const char* text = lua_tostring(L, -1);
  Error(text ? text : "Lua error", nullptr, EStatus::Fatal, 1);
  return 0;
}

// The interpreter with its libraries, the packing library and the scripting
// interface, restricted under --safe.
void Init() {
  LUA = lua::NewLimitedState();
  if (!LUA) Error(msg::NoEnoughMemory, nullptr, EStatus::Fatal, -1);
  lua_atpanic(LUA, LuaFatalError);
  luaL_openlibs(LUA);
  luaopen_pack(LUA);
  tolua_dravik_open(LUA);
  if (Options::IsSafeMode) lua::RestrictForSafeMode(LUA);
}

}  // namespace

namespace lua {

void Start() {
  if (!LUA) Init();
}

void Deinit() {
  if (LUA) lua_close(LUA);
  LUA = nullptr;
}

}  // namespace lua
