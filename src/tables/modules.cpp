// Modules. PROVISIONAL stubs.
#include "tables/modules.h"

#include "modes/directives.h"

ModulesList Modules;  // open modules, innermost last; survives passes

void ModulesList::Begin(const char*) {}
void ModulesList::End() {}

void dirMODULE() {}
void dirENDMODULE() {}
