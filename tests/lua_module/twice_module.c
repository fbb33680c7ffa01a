/* A compiled Lua module for the test of scripts that load one: twice(n)
   gives 2 * n, remainder(x, y) the C library's fmod(x, y). It is linked
   against nothing, so the interpreter's functions and fmod, which it calls,
   must come from the program that loads it. */
#include <lauxlib.h>
#include <lua.h>
#include <math.h>

static int twice(lua_State* L) {
  lua_pushnumber(L, 2 * luaL_checknumber(L, 1));
  return 1;
}

static int remainder_of(lua_State* L) {
  lua_pushnumber(L, fmod(luaL_checknumber(L, 1), luaL_checknumber(L, 2)));
  return 1;
}

int luaopen_twice_module(lua_State* L) {
  static const luaL_Reg functions[] = {{"twice", twice}, {"remainder", remainder_of}, {NULL, NULL}};
  luaL_register(L, "twice_module", functions);
  return 1;
}
