// Script host services used by the scripting interface.
#pragma once
#include "driver/types.h"

struct lua_State;

extern lua_State* LUA;
extern int LuaLine;  // source line that script line numbers are added to, -1 outside scripts

[[noreturn]] void ErrorFromLua(const char* message, const char* fragment);
void WarningFromLua(const char* message, const char* fragment);
void _lua_showerror();

uint32_t LuaCalculate(const char* text);
void LuaParseLine(const char* text);
void LuaParseCode(const char* text);
bool LuaSetPage(aint page);
bool LuaSetSlot(aint slot);
void LuaShellExec(const char* command);
bool LuaGetLabel(const char* name, aint& value);

// The script directives.
void dirLUA();
void dirENDLUA();
void dirINCLUDELUA();

// Registers dv, zx, the shortcuts and the bit and hex tables.
int tolua_dravik_open(lua_State* L);
