// Macros. PROVISIONAL stubs.
#include "tables/macros.h"

#include <cstring>

#include "modes/directives.h"

CMacroTable MacroTable;  // macros of the current pass

CMacroTable::CMacroTable() : macros(nullptr) { memset(firstCharUsed, 0, sizeof firstCharUsed); }
void CMacroTable::Init() {}
bool CMacroTable::FindDuplicate(const char*) const { return false; }
void CMacroTable::Add(const char*, char*&) {}
int CMacroTable::Emit(const char*, char*&) { return 0; }

void dirMACRO() {}
void dirENDM() {}
