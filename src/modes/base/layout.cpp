// Address and layout directives. PROVISIONAL: only END without an address.
#include "modes/base/layout.h"

#include "io/reader.h"
#include "modes/directives.h"

CAddressList* AddressList = nullptr;  // saved MAP counters, survives passes
aint StartAddress = -1;               // start address given to END, -1 when none

void dirORG() {}
void dirFORG() {}
void dirOUTPUT() {}
void dirSIZE() {}
void dirTEXTAREA() {}
void dirENDTEXTAREA() {}
void dirMAP() {}
void dirENDMAP() {}

// END [address]: stops reading the sources for the rest of the pass.
void dirEND() { IsRunning = false; }
