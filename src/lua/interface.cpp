// The scripting interface: the tables dv and zx, the shortcuts _c, _pl and
// _pc, and the bit and hex helper tables every script finds ready.
#include <cmath>
#include <cstdint>
#include <cstring>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}
#include <tolua++.h>

#include "codegen/codegen.h"
#include "driver/driver.h"
#include "driver/errors.h"
#include "driver/options.h"
#include "driver/safe_mode.h"
#include "hw/devices/zx/spectrum/device.h"
#include "hw/devices/zx/spectrum/io_trd/trd.h"
#include "hw/devices/zx/spectrum/sna.h"
#include "lua/bit_hex.h"
#include "lua/script.h"
#ifdef ZELMAR_BIT_HEX_CHUNK
#include "bit_hex_chunk.inc"
#endif
#include "tables/defines.h"
#include "tables/labels.h"

namespace {

// Checks the arguments against a signature and raises tolua's argument error
// naming the function otherwise. Letters: S string, N number, B boolean;
// lower case marks an optional argument. No further argument is accepted.
void CheckArguments(lua_State* L, const char* function, const char* signature) {
  // A failed tolua check fills err with the position and type at fault; tolua_error reads it at
  // the fail label, so both ways of failing share one record.
  tolua_Error err;
  int index = 1;
  for (const char* s = signature; *s; ++s, ++index) {
    // The letter's case becomes tolua's default flag, which lets an argument be left out. In
    // "SNbb" the string and the number must be given, while the two booleans may be missing.
    int optional = islower((unsigned char)*s) ? 1 : 0;
    bool ok = true;
    switch (toupper((unsigned char)*s)) {
      case 'S': ok = tolua_isstring(L, index, optional, &err); break;
      case 'N': ok = tolua_isnumber(L, index, optional, &err); break;
      case 'B': ok = tolua_isboolean(L, index, optional, &err); break;
    }
    if (!ok) goto fail;
  }
  // The index now stands one past the last letter, so this test refuses surplus arguments. With
  // the empty signature it is still 1, and a single argument is already too many.
  if (tolua_isnoobj(L, index, &err)) return;
fail:
  char text[96];
  // The leading "#f" is tolua's mark for an argument error: tolua_error strips it and adds the
  // argument's number and its expected and actual types.
  snprintf(text, sizeof text, "#ferror in function '%s'.", function);
  tolua_error(L, text, &err);
}

// Truncation toward zero, then modulo 2^32 as a signed value; a value that
// is no finite number (nan, inf) gives 0.
aint ToInt(lua_State* L, int index, lua_Number def = 0) {
  // Truncation lets nan and the infinities through unchanged, so the finite test on the next line
  // still catches them.
  double v = std::trunc((double)tolua_tonumber(L, index, def));
  if (!std::isfinite(v)) return 0;
  // The remainder keeps the sign of v, and converting a negative double to an unsigned type is
  // undefined, hence the shift into 0..2^32-1 first. For example, -1.5 truncates to -1, becomes
  // 4294967295 and ends as -1; 4294967297 ends as 1.
  double m = std::fmod(v, 4294967296.0);
  if (m < 0) m += 4294967296.0;
  return (aint)(uint32_t)m;
}

// Gives null for a missing or nil argument, which is why callers test the result. The text belongs
// to Lua and stays valid while the argument is on the stack; a number is turned into a string in
// place.
const char* ToString(lua_State* L, int index) { return tolua_tostring(L, index, nullptr); }

// The TR-DOS name of a script's file name: eight characters, then the type.
HobetaFilename TrdosName(const char* text) {
  // The first dot splits the name, so "a.b.c" has the type "b.c". "loader.bas" becomes "loader",
  // two blanks and "bas"; "longfilename.C" becomes "longfileC". Without a dot the type is one
  // blank.
  const char* dot = strchr(text, '.');
  size_t length = dot ? (size_t)(dot - text) : strlen(text);
  HobetaFilename name(text, length < 8 ? length : 8);
  name.resize(8, ' ');
  if (!dot) return name + " ";
  return name + std::string(dot + 1).substr(0, 3);
}

// An unknown name gives nil, which a script can tell from a define whose value is empty.
int dv_get_define(lua_State* L) {
  CheckArguments(L, "get_define", "S");
  const char* name = ToString(L, 1);
  const char* value = name ? DefineTable.Get(name) : nullptr;
  if (value) tolua_pushstring(L, value);
  else lua_pushnil(L);
  return 1;
}

int dv_insert_define(lua_State* L) {
  CheckArguments(L, "insert_define", "SS");
  const char* name = ToString(L, 1);
  const char* value = ToString(L, 2);
  if (!name || !*name) return tolua_pushboolean(L, 0), 1;
  // The lookup has to come before Replace, which would put the name there itself. The result is
  // true for a new name and false for one that existed, though the value is replaced in both
  // cases.
  bool existed = DefineTable.FindDuplicate(name);
  DefineTable.Replace(name, value ? value : "");
  tolua_pushboolean(L, !existed);
  return 1;
}

// A failed lookup answers -1, the same number a label with the value -1 gives.
int dv_get_label(lua_State* L) {
  CheckArguments(L, "get_label", "S");
  const char* name = ToString(L, 1);
  aint value = 0;
  tolua_pushnumber(L, name && LuaGetLabel(name, value) ? value : -1);
  return 1;
}

int dv_insert_label(lua_State* L) {
  CheckArguments(L, "insert_label", "SNbb");
  const char* name = ToString(L, 1);
  // A nil or empty name stops the chain before the table is touched, and the script gets false.
  // Both flags are false when left out.
  bool ok = name && *name &&
            LabelTable.Insert(name, ToInt(L, 2), tolua_toboolean(L, 3, 0) != 0, tolua_toboolean(L, 4, 0) != 0);
  tolua_pushboolean(L, ok);
  return 1;
}

int dv_shellexec(lua_State* L) {
  CheckArguments(L, "shellexec", "S");
  if (const char* command = ToString(L, 1)) LuaShellExec(command);
  return 0;
}

int dv_exit(lua_State* L) {
  CheckArguments(L, "exit", "n");
  // A call without an argument passes 1. No return statement follows, so this relies on ExitASM
  // not coming back.
  ExitASM(ToInt(L, 1, 1));
}

int dv_error(lua_State* L) {
  CheckArguments(L, "error", "Ssn");
  const char* message = ToString(L, 1);
  ErrorFromLua(message ? message : "", ToString(L, 2));
}

int dv_warning(lua_State* L) {
  CheckArguments(L, "warning", "Ssn");
  const char* message = ToString(L, 1);
  WarningFromLua(message ? message : "", ToString(L, 2));
  return 0;
}

int dv_file_exists(lua_State* L) {
  CheckArguments(L, "file_exists", "S");
  const char* name = ToString(L, 1);
  // The access check must stay ahead of FileExists, so that the disk is not probed for a name
  // before it has been checked.
  if (name) CheckFileAccess(name);
  tolua_pushboolean(L, name && FileExists(name));
  return 1;
}

// Returns the last argument given, then the resolved path.
int dv_get_path(lua_State* L) {
  CheckArguments(L, "get_path", "Ss");
  const char* name = ToString(L, 1);
  char* path = GetPath(name ? name : "", true);
  // With one argument this copies the name, with two the second one. Lua takes its own copy of the
  // path in the next push, so the buffer can be freed before returning.
  lua_pushvalue(L, lua_gettop(L));
  tolua_pushstring(L, path);
  delete[] path;
  return 2;
}

int dv_set_device(lua_State* L) {
  CheckArguments(L, "set_device", "S");
  tolua_pushboolean(L, SetDevice(ToString(L, 1)));
  return 1;
}

int dv_get_device(lua_State* L) {
  CheckArguments(L, "get_device", "");
  if (const char* name = GetDeviceName()) tolua_pushstring(L, name);
  else lua_pushnil(L);
  return 1;
}

int dv_set_page(lua_State* L) {
  CheckArguments(L, "set_page", "N");
  tolua_pushboolean(L, LuaSetPage(ToInt(L, 1)));
  return 1;
}

int dv_set_slot(lua_State* L) {
  CheckArguments(L, "set_slot", "N");
  tolua_pushboolean(L, LuaSetSlot(ToInt(L, 1)));
  return 1;
}

int dv_get_byte(lua_State* L) {
  CheckArguments(L, "get_byte", "N");
  tolua_pushnumber(L, CodeGen::MemGetByte((unsigned)ToInt(L, 1)));
  return 1;
}

int dv_get_word(lua_State* L) {
  CheckArguments(L, "get_word", "N");
  tolua_pushnumber(L, CodeGen::MemGetWord((unsigned)ToInt(L, 1)));
  return 1;
}

int dv_add_byte(lua_State* L) {
  CheckArguments(L, "add_byte", "N");
  // The mask keeps the low byte: -1 emits 255 and 256 emits 0.
  CodeGen::EmitByte(ToInt(L, 1) & 0xFF);
  return 0;
}

int dv_add_word(lua_State* L) {
  CheckArguments(L, "add_word", "N");
  CodeGen::EmitWord(ToInt(L, 1));
  return 0;
}

// Shared by dv.calc and _c; the name passed in makes an argument error show the form the script
// used. A nil text counts as 0.
int Calc(lua_State* L, const char* function) {
  CheckArguments(L, function, "S");
  const char* text = ToString(L, 1);
  tolua_pushnumber(L, text ? LuaCalculate(text) : 0);
  return 1;
}

int ParseText(lua_State* L, const char* function, void (*parse)(const char*)) {
  CheckArguments(L, function, "S");
  if (const char* text = ToString(L, 1)) parse(text);
  return 0;
}

int dv_calc(lua_State* L) { return Calc(L, "calc"); }
int dv_parse_line(lua_State* L) { return ParseText(L, "parse_line", LuaParseLine); }
int dv_parse_code(lua_State* L) { return ParseText(L, "parse_code", LuaParseCode); }
int global_c(lua_State* L) { return Calc(L, "_c"); }
int global_pl(lua_State* L) { return ParseText(L, "_pl", LuaParseLine); }
int global_pc(lua_State* L) { return ParseText(L, "_pc", LuaParseCode); }

// The answer is the number 1 or 0, not a boolean. Lua treats 0 as true, so a script has to compare
// it.
int zx_trdimage_create(lua_State* L) {
  CheckArguments(L, "trdimage_create", "S");
  const char* file = ToString(L, 1);
  tolua_pushnumber(L, file && TRD_SaveEmpty(file));
  return 1;
}

int zx_trdimage_add_file(lua_State* L) {
  CheckArguments(L, "trdimage_add_file", "SSNNN");
  const char* image = ToString(L, 1);
  const char* name = ToString(L, 2);
  bool ok = image && name && TRD_AddFile(image, TrdosName(name), ToInt(L, 3), ToInt(L, 4), ToInt(L, 5));
  tolua_pushnumber(L, ok);
  return 1;
}

int zx_save_snapshot_sna128(lua_State* L) {
  CheckArguments(L, "save_snapshot_sna128", "SN");
  const char* file = ToString(L, 1);
  // The start address wraps to 16 bits, so 65536 becomes 0 and -1 becomes 65535.
  tolua_pushnumber(L, file && SaveSNA_ZX(file, (unsigned short)(ToInt(L, 2) & 0xFFFF)) ? 1 : 0);
  return 1;
}

// These four are getters behind dv's variables: tolua calls them at each read, so a script sees
// the value of that moment.
int get_current_address(lua_State* L) { return tolua_pushnumber(L, CurAddress), 1; }
int get_warning_count(lua_State* L) { return tolua_pushnumber(L, WarningCount), 1; }
int get_error_count(lua_State* L) { return tolua_pushnumber(L, ErrorCount), 1; }
int get_current_path(lua_State* L) { return tolua_pushstring(L, CurrentDirectory.c_str()), 1; }

struct FunctionRow {
  const char* name;
  lua_CFunction function;
};

const FunctionRow DefineAndLabelFunctions[] = {
    {"get_define", dv_get_define}, {"insert_define", dv_insert_define},
    {"get_label", dv_get_label},   {"insert_label", dv_insert_label},
};

const FunctionRow AssemblerFunctions[] = {
    {"error", dv_error},           {"warning", dv_warning},       {"file_exists", dv_file_exists},
    {"get_path", dv_get_path},     {"set_device", dv_set_device}, {"get_device", dv_get_device},
    {"set_page", dv_set_page},     {"set_slot", dv_set_slot},     {"get_byte", dv_get_byte},
    {"get_word", dv_get_word},     {"add_byte", dv_add_byte},     {"add_word", dv_add_word},
    {"calc", dv_calc},             {"parse_line", dv_parse_line}, {"parse_code", dv_parse_code},
};

const FunctionRow ZxFunctions[] = {
    {"trdimage_create", zx_trdimage_create},
    {"trdimage_add_file", zx_trdimage_add_file},
    {"save_snapshot_sna128", zx_save_snapshot_sna128},
};

// N comes from the array itself, so a new row is registered without a count to update.
// tolua_function writes into the table on top of the stack, so call this between tolua_beginmodule
// and tolua_endmodule.
template <size_t N>
void RegisterFunctions(lua_State* L, const FunctionRow (&rows)[N]) {
  for (const FunctionRow& row : rows) tolua_function(L, row.name, row.function);
}

// The bit and hex tables' code, as the build compiled it when it could
// (loading the compiled chunk saves the interpreter the parse that was most
// of the start of a script), else as text. The compiled chunk keeps the
// text's chunk name and line numbers, so errors read the same either way.
int LoadBitAndHex(lua_State* L) {
#ifdef ZELMAR_BIT_HEX_CHUNK
  return luaL_loadbuffer(L, reinterpret_cast<const char*>(BitAndHexChunk), sizeof BitAndHexChunk, BitAndHexName);
#else
  // The array's size includes the terminating zero, which must not reach the Lua parser.
  return luaL_loadbuffer(L, BitAndHexCode, sizeof BitAndHexCode - 1, BitAndHexName);
#endif
}


}  // namespace

// Each tolua_beginmodule pushes a table that its tolua_endmodule pops, so the pairs must stay
// balanced. The outer pair, with a null name, is the global table, where _c, _pl and _pc land.
int tolua_dravik_open(lua_State* L) {
  tolua_open(L);
  tolua_module(L, nullptr, 0);
  tolua_beginmodule(L, nullptr);
  tolua_module(L, "dv", 0);
  tolua_beginmodule(L, "dv");
  RegisterFunctions(L, DefineAndLabelFunctions);
  tolua_endmodule(L);
  // Opening "dv" again finds the existing table and adds to it. The flag 1 gives the module the
  // metatable through which tolua_variable's getters are reached.
  tolua_module(L, "dv", 1);
  tolua_beginmodule(L, "dv");
  tolua_variable(L, "current_address", get_current_address, nullptr);
  tolua_variable(L, "warning_count", get_warning_count, nullptr);
  tolua_variable(L, "error_count", get_error_count, nullptr);
  tolua_function(L, "shellexec", dv_shellexec);
  tolua_endmodule(L);
  tolua_module(L, "zx", 0);
  tolua_beginmodule(L, "zx");
  RegisterFunctions(L, ZxFunctions);
  tolua_endmodule(L);
  tolua_module(L, "dv", 1);
  tolua_beginmodule(L, "dv");
  tolua_variable(L, "current_path", get_current_path, nullptr);
  tolua_function(L, "exit", dv_exit);
  tolua_endmodule(L);
  tolua_module(L, "dv", 0);
  tolua_beginmodule(L, "dv");
  RegisterFunctions(L, AssemblerFunctions);
  tolua_endmodule(L);
  tolua_function(L, "_c", global_c);
  tolua_function(L, "_pl", global_pl);
  tolua_function(L, "_pc", global_pc);
  tolua_endmodule(L);
  // The chunk runs only after a successful load, because otherwise the top of the stack is a
  // message and not a function. The next line empties the whole stack, so a direct caller such as
  // Init must keep nothing on it.
  if (LoadBitAndHex(L) == 0) lua_pcall(L, 0, 0, 0);
  lua_settop(L, 0);
  return 1;
}

extern "C" int luaopen_dravik(lua_State* L) { return tolua_dravik_open(L); }
