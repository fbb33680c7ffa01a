/* A compiled Lua module for the test of scripts that load one: twice(n)
   gives 2 * n. It is linked against nothing, so the interpreter's functions
   it calls must come from the program that loads it. */
#include <lauxlib.h>
#include <lua.h>

static int twice(lua_State* L) {
  lua_pushnumber(L, 2 * luaL_checknumber(L, 1));
  return 1;
}

int luaopen_twice_module(lua_State* L) {
  static const luaL_Reg functions[] = {{"twice", twice}, {NULL, NULL}};
  luaL_register(L, "twice_module", functions);
  return 1;
}
