// Registration of every directive set, compiled once per program so that the
// scripting program adds its script directives first.
#include "hw/devices/zx/spectrum/device.h"
#include "modes/directives.h"
#include "parser/parser.h"
#ifdef ZELMAR_SCRIPTING
#include "lua/lua.h"
#endif

void InsertDirectives() {
#ifdef ZELMAR_SCRIPTING
  lua::InsertDirectives();
#endif
  modes::base::InsertDirectives();
  modes::dravik::InsertDirectives();
  modes::tarvex::InsertDirectives();
  modes::kelvo::InsertDirectives();
  hw::devices::zx::spectrum::InsertDirectives();
}
