// Structures. PROVISIONAL stubs.
#include "tables/structures.h"

#include "modes/directives.h"

CStructureTable StructureTable;  // structures of the current pass

void CStructureTable::Init() {}
int CStructureTable::Emit(const char*, const char*, char*&, bool) { return 0; }

void dirSTRUCT() {}
void dirENDS() {}
