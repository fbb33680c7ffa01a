// The script interpreter's memory limit, and the restrictions of --safe: what
// a script may not call, and the checked forms of what reads files.
#include "lua/sandbox.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "driver/options.h"
#include "driver/safe_mode.h"

namespace {

struct MemoryBudget {
  size_t used;   // bytes the interpreter holds
  size_t limit;  // the most it may hold (--lua-memory)
};
MemoryBudget Budget = {0, 0};  // of the one interpreter, for the whole run

// The interpreter's allocator. Growth past the limit fails, which the
// interpreter turns into its "not enough memory" error; freeing and shrinking
// always succeed, as the interpreter requires.
void* LimitedAlloc(void* ud, void* block, size_t oldSize, size_t newSize) {
  MemoryBudget& budget = *static_cast<MemoryBudget*>(ud);
  if (newSize == 0) {
    free(block);
    budget.used -= oldSize;
    return nullptr;
  }
  if (newSize > oldSize && newSize - oldSize > budget.limit - budget.used) return nullptr;
  void* moved = realloc(block, newSize);
  if (!moved && newSize <= oldSize) moved = block;  // a failed shrink keeps the larger block
  if (moved) budget.used = budget.used - oldSize + newSize;
  return moved;
}

// --- What a script may not do under --safe -------------------------------

// The replacement of a refused function; upvalue 1 is its name.
int Refused(lua_State* L) {
  return luaL_error(L, "%s is not allowed with --safe", lua_tostring(L, lua_upvalueindex(1)));
}

// Sets t[field] of the table on top of the stack to a closure of fn over the
// shown name and, when keep is set, the function it replaces.
void Replace(lua_State* L, const char* field, const char* shown, lua_CFunction fn, bool keep) {
  lua_pushstring(L, shown);
  if (keep) lua_getfield(L, -2, field);
  lua_pushcclosure(L, fn, keep ? 2 : 1);
  lua_setfield(L, -2, field);
}

void Refuse(lua_State* L, const char* field, const char* shown) { Replace(L, field, shown, Refused, false); }

// Calls the replaced function (upvalue 2) with the arguments as given.
int CallReplaced(lua_State* L) {
  lua_pushvalue(L, lua_upvalueindex(2));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
  return lua_gettop(L);
}

bool HasFileName(lua_State* L, int index) {
  return lua_type(L, index) == LUA_TSTRING || lua_type(L, index) == LUA_TNUMBER;
}

// A file a script names must lie inside the allowed folders.
void CheckScriptFile(lua_State* L, const char* function, const char* name) {
  if (!IsPathAllowed(name))
    luaL_error(L, "%s of a file outside the source and include folders is not allowed with --safe: %s", function, name);
}

// io.lines and io.input: a file name given is checked, a file handle passes.
int CheckedReader(lua_State* L) {
  if (HasFileName(L, 1)) CheckScriptFile(L, lua_tostring(L, lua_upvalueindex(1)), lua_tostring(L, 1));
  return CallReplaced(L);
}

// io.open(name [, mode]): reading only, from inside the allowed folders.
int CheckedOpen(lua_State* L) {
  const char* name = luaL_checkstring(L, 1);
  if (strpbrk(luaL_optstring(L, 2, "r"), "wa+"))
    return luaL_error(L, "io.open for writing is not allowed with --safe: %s", name);
  CheckScriptFile(L, "io.open", name);
  return CallReplaced(L);
}

// io.output: a file handle or no argument passes; a file name would create the file.
int CheckedOutput(lua_State* L) {
  if (HasFileName(L, 1)) return luaL_error(L, "io.output to a file is not allowed with --safe: %s", lua_tostring(L, 1));
  return CallReplaced(L);
}

// Pushes nil and the message under it after a failed load, as load and loadfile answer.
int LoadFailed(lua_State* L) {
  lua_pushnil(L);
  lua_insert(L, -2);
  return 2;
}

// A precompiled chunk is refused as a chunk that does not load: the
// interpreter does not check such code, and a crafted one escapes it.
bool IsPrecompiled(const char* text, size_t length) { return length > 0 && text[0] == LUA_SIGNATURE[0]; }

int PrecompiledRefused(lua_State* L, const char* function) {
  lua_pushfstring(L, "%s of precompiled code is not allowed with --safe", function);
  return LoadFailed(L);
}

// loadstring(text [, name])
int CheckedLoadstring(lua_State* L) {
  size_t length;
  const char* text = luaL_checklstring(L, 1, &length);
  if (IsPrecompiled(text, length)) return PrecompiledRefused(L, "loadstring");
  return CallReplaced(L);
}

// load(function [, name]): the pieces are gathered first, so that precompiled
// code is seen before the interpreter gets it.
int CheckedLoad(lua_State* L) {
  luaL_checktype(L, 1, LUA_TFUNCTION);
  const char* chunkName = luaL_optstring(L, 2, "=(load)");
  lua_settop(L, 2);
  luaL_Buffer text;
  luaL_buffinit(L, &text);
  for (;;) {
    lua_pushvalue(L, 1);
    lua_call(L, 0, 1);
    if (lua_isnil(L, -1) || (lua_isstring(L, -1) && lua_objlen(L, -1) == 0)) {
      lua_pop(L, 1);
      break;
    }
    if (!lua_isstring(L, -1)) return luaL_error(L, "reader function must return a string");
    luaL_addvalue(&text);
  }
  luaL_pushresult(&text);
  size_t length;
  const char* chunk = lua_tolstring(L, -1, &length);
  if (IsPrecompiled(chunk, length)) return PrecompiledRefused(L, "load");
  return luaL_loadbuffer(L, chunk, length, chunkName) ? LoadFailed(L) : 1;
}

// loadfile([name]): without a name, standard input.
int CheckedLoadfile(lua_State* L) {
  const char* name = luaL_optstring(L, 1, nullptr);
  if (name) CheckScriptFile(L, "loadfile", name);
  return lua::LoadScriptFile(L, name) ? LoadFailed(L) : 1;
}

// dofile([name]): runs the file's chunk and returns what it returns.
int CheckedDofile(lua_State* L) {
  const char* name = luaL_optstring(L, 1, nullptr);
  if (name) CheckScriptFile(L, "dofile", name);
  const int base = lua_gettop(L);
  if (lua::LoadScriptFile(L, name)) lua_error(L);
  lua_call(L, 0, LUA_MULTRET);
  return lua_gettop(L) - base;
}

// --- require -----------------------------------------------------------

// A search path of the package table (upvalue 1 of the loaders).
std::string SearchPath(lua_State* L, const char* field) {
  lua_getfield(L, lua_upvalueindex(1), field);
  const char* text = lua_tostring(L, -1);
  std::string path = text ? text : "";
  lua_pop(L, 1);
  return path;
}

// The first existing file along a search path, each "?" of its templates
// replaced by the module's name with its dots as slashes, as require's own
// loaders look; tried collects the names looked at.
bool FindModule(const std::string& searchPath, std::string module, std::string& found, std::string& tried) {
  for (char& c : module)
    if (c == '.') c = '/';
  for (size_t start = 0; start <= searchPath.size();) {
    size_t end = searchPath.find(';', start);
    if (end == std::string::npos) end = searchPath.size();
    std::string file = searchPath.substr(start, end - start);
    start = end + 1;
    if (file.empty()) continue;
    for (size_t q = file.find('?'); q != std::string::npos; q = file.find('?', q + module.size()))
      file.replace(q, 1, module);
    if (FileExists(file.c_str())) {
      found = file;
      return true;
    }
    tried += "\n\tno file '" + file + "'";
  }
  return false;
}

// The Lua-file loader of require: along package.path, from inside the allowed folders.
int LoadLuaModule(lua_State* L) {
  const char* name = luaL_checkstring(L, 1);
  std::string found, tried;
  if (!FindModule(SearchPath(L, "path"), name, found, tried)) return lua_pushstring(L, tried.c_str()), 1;
  CheckScriptFile(L, "require", found.c_str());
  if (lua::LoadScriptFile(L, found.c_str()))
    return luaL_error(L, "error loading module '%s' from file '%s':\n\t%s", name, found.c_str(), lua_tostring(L, -1));
  return 1;
}

// In place of the C loaders of require: a module found along package.cpath,
// under its full name or the first part of it, is refused.
int RefuseCModule(lua_State* L) {
  const std::string name = luaL_checkstring(L, 1);
  std::string found, tried;
  const std::string cpath = SearchPath(L, "cpath");
  if (FindModule(cpath, name, found, tried) || FindModule(cpath, name.substr(0, name.find('.')), found, tried))
    return luaL_error(L, "require of a C module is not allowed with --safe: %s", found.c_str());
  return lua_pushstring(L, "\n\tno C modules with --safe"), 1;
}

// package.loaders becomes: the preload table, the checked Lua-file loader,
// the refusal of C modules.
void RestrictRequire(lua_State* L) {
  lua_getglobal(L, "package");
  if (!lua_istable(L, -1)) return lua_pop(L, 1);
  Refuse(L, "loadlib", "package.loadlib");
  lua_getfield(L, -1, "loaders");
  if (lua_istable(L, -1)) {
    const lua_CFunction loaders[] = {LoadLuaModule, RefuseCModule};
    for (int i = 0; i < 2; ++i) {
      lua_pushvalue(L, -2);
      lua_pushcclosure(L, loaders[i], 1);
      lua_rawseti(L, -2, i + 2);
    }
    lua_pushnil(L);
    lua_rawseti(L, -2, 4);
  }
  lua_pop(L, 1);
  // The debug library reads the upvalues that hold the replaced functions.
  lua_getfield(L, -1, "loaded");
  if (lua_istable(L, -1)) {
    lua_pushnil(L);
    lua_setfield(L, -2, "debug");
  }
  lua_pop(L, 2);
}

// The rows of one library table: the refused functions and the checked ones.
// Messages name a function as the script writes it ("os.execute").
struct Restriction {
  const char* field;
  lua_CFunction checked;  // null: refused
};

// clang-format off
const Restriction BaseRestrictions[] = {
    {"dofile",     CheckedDofile},
    {"loadfile",   CheckedLoadfile},
    {"loadstring", CheckedLoadstring},
    {"load",       CheckedLoad},
    {"loadlib",    nullptr},  // the old global form of package.loadlib
};
const Restriction OsRestrictions[] = {
    {"execute", nullptr},
    {"remove",  nullptr},
    {"rename",  nullptr},
    {"exit",    nullptr},
    {"getenv",  nullptr},
    {"tmpname", nullptr},  // creates the file it names
};
const Restriction IoRestrictions[] = {
    {"popen",   nullptr},
    {"tmpfile", nullptr},
    {"open",    CheckedOpen},
    {"lines",   CheckedReader},
    {"input",   CheckedReader},
    {"output",  CheckedOutput},
};
// clang-format on

// The rows of the library table (null: the global table).
template <size_t N>
void Restrict(lua_State* L, const char* table, const Restriction (&rows)[N]) {
  if (table)
    lua_getglobal(L, table);
  else
    lua_pushvalue(L, LUA_GLOBALSINDEX);
  if (!lua_istable(L, -1)) return lua_pop(L, 1);
  for (const Restriction& row : rows) {
    const std::string shown = table ? std::string(table) + "." + row.field : std::string(row.field);
    if (row.checked)
      Replace(L, row.field, shown.c_str(), row.checked, true);
    else
      Refuse(L, row.field, shown.c_str());
  }
  lua_pop(L, 1);
}

// --- Loading script files ------------------------------------------------

struct FileChunk {
  FILE* file;
  bool extraLine;  // a first '#' line was skipped: its line end is given back, so line numbers stay
  char buffer[LUAL_BUFFERSIZE];
};

const char* ReadFileChunk(lua_State*, void* data, size_t* size) {
  FileChunk& chunk = *static_cast<FileChunk*>(data);
  if (chunk.extraLine) {
    chunk.extraLine = false;
    *size = 1;
    return "\n";
  }
  if (feof(chunk.file)) return nullptr;
  *size = fread(chunk.buffer, 1, sizeof chunk.buffer, chunk.file);
  return *size ? chunk.buffer : nullptr;
}

// luaL_loadfile without precompiled code: a first line starting with '#' is
// skipped; a chunk whose text then starts as precompiled code is refused.
int LoadTextFile(lua_State* L, const char* path) {
  const std::string chunkName = path ? std::string("@") + path : std::string("=stdin");
  FileChunk chunk = {path ? fopen(path, "r") : stdin, false, {}};
  if (!chunk.file) return lua_pushfstring(L, "cannot open %s", path), LUA_ERRFILE;
  int c = getc(chunk.file);
  if (c == '#') {
    chunk.extraLine = true;
    while ((c = getc(chunk.file)) != EOF && c != '\n') {
    }
    if (c == '\n') c = getc(chunk.file);
  }
  int status;
  if (c == LUA_SIGNATURE[0]) {
    lua_pushfstring(L, "%s: precompiled code is not allowed with --safe", chunkName.c_str() + 1);
    status = LUA_ERRSYNTAX;
  } else {
    if (c != EOF) ungetc(c, chunk.file);
    status = lua_load(L, ReadFileChunk, &chunk, chunkName.c_str());
    if (ferror(chunk.file)) {
      lua_pop(L, 1);
      lua_pushfstring(L, "cannot read %s", chunkName.c_str() + 1);
      status = LUA_ERRFILE;
    }
  }
  if (path) fclose(chunk.file);
  return status;
}

}  // namespace

namespace lua {

lua_State* NewLimitedState() {
  Budget = {0, (size_t)Options::LuaMemoryMiB << 20};
  return lua_newstate(LimitedAlloc, &Budget);
}

void RestrictForSafeMode(lua_State* L) {
  Restrict(L, nullptr, BaseRestrictions);
  Restrict(L, "os", OsRestrictions);
  Restrict(L, "io", IoRestrictions);
  RestrictRequire(L);
  lua_pushnil(L);
  lua_setglobal(L, "debug");
}

int LoadScriptFile(lua_State* L, const char* path) {
  return Options::IsSafeMode ? LoadTextFile(L, path) : luaL_loadfile(L, path);
}

}  // namespace lua
