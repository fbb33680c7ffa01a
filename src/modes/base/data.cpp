// Data definition directives. PROVISIONAL stubs.
#include "modes/directives.h"

void dirBYTE() {}
void dirDC() {}
void dirDZ() {}
void dirABYTE() {}
void dirABYTEC() {}
void dirABYTEZ() {}
void dirWORD() {}
void dirD24() {}
void dirDWORD() {}
void dirBLOCK() {}
void dirALIGN() {}
