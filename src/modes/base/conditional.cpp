// Conditional assembly. PROVISIONAL stubs.
#include "modes/directives.h"

void dirIF() {}
void dirIFN() {}
void dirIFDEF() {}
void dirIFNDEF() {}
void dirIFUSED() {}
void dirIFNUSED() {}
void dirELSE() {}
void dirENDIF() {}
void dirCOND() {}
void dirENDC() {}
