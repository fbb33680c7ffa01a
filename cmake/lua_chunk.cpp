// Build tool: compiles the Lua code of the bit and hex tables and writes the
// compiled chunk as a C++ array, for the scripting program to load instead
// of parsing the text at every start.
//
//     lua_chunk OUT.inc
#include <cstdio>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "lua/bit_hex.h"

namespace {

int Collect(lua_State*, const void* bytes, size_t size, void* chunk) {
  static_cast<std::string*>(chunk)->append(static_cast<const char*>(bytes), size);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: lua_chunk OUT.inc\n");
    return 2;
  }
  lua_State* L = luaL_newstate();
  if (!L || luaL_loadbuffer(L, BitAndHexCode, sizeof BitAndHexCode - 1, BitAndHexName)) {
    fprintf(stderr, "lua_chunk: %s\n", L ? lua_tostring(L, -1) : "no interpreter");
    return 1;
  }
  std::string chunk;
  lua_dump(L, Collect, &chunk);
  lua_close(L);
  FILE* out = fopen(argv[1], "w");
  if (!out) {
    perror(argv[1]);
    return 1;
  }
  fprintf(out, "// Written by the build (cmake/lua_chunk.cpp) from src/lua/bit_hex.h.\n");
  fprintf(out, "alignas(8) const unsigned char BitAndHexChunk[] = {");
  for (size_t i = 0; i < chunk.size(); ++i) fprintf(out, "%s%u,", i % 20 ? "" : "\n", (unsigned char)chunk[i]);
  fprintf(out, "\n};\n");
  return fclose(out) ? 1 : 0;
}
