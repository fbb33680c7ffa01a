// Modules: the stack of open label name spaces and its two directives.
#include "tables/modules.h"

#include <cstring>

#include "driver/errors.h"
#include "io/reader.h"
#include "modes/directives.h"
#include "parser/lexer.h"

ModulesList Modules;  // open modules, innermost last; emptied at every pass start

void ModulesList::Begin(const char* name) {
  stack.push_back(prefix + name);
  prefix = stack.back() + '.';
}

void ModulesList::End() {
  stack.pop_back();
  prefix = stack.empty() ? std::string() : stack.back() + '.';
}

// MODULE name
// Every open module keeps its whole dotted path, so the path is bounded by a
// line's length: without that, thousands of nested modules would need
// gigabytes for their paths.
void dirMODULE() {
  char* name = GetID(lp);
  if (!name) {
    Error("[MODULE] Syntax error", nullptr, EStatus::FromPass3OncePerLine);
    return;
  }
  if (Modules.GetPrefix().size() + strlen(name) >= LINEMAX)
    Error("[MODULE] Module path too long", name, EStatus::Fatal, 2);
  Modules.Begin(name);
}

// ENDMODULE
void dirENDMODULE() {
  if (Modules.IsEmpty()) {
    Error("ENDMODULE without MODULE", nullptr, EStatus::FromPass2);
    return;
  }
  Modules.End();
}
