// Modules: the stack of open label name spaces and its two directives.
#include "tables/modules.h"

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
void dirMODULE() {
  char* name = GetID(lp);
  if (!name) {
    Error("[MODULE] Syntax error", nullptr, EStatus::FromPass3OncePerLine);
    return;
  }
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
