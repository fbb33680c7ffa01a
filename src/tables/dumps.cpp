// Symbol dumps written after the passes. PROVISIONAL stubs.
#include <ostream>

#include "tables/labels.h"

void CLabelTable::Dump(std::ostream&) const {}
void CLabelTable::DumpForUnreal(const Filename&) const {}
void CLabelTable::DumpSymbols(const Filename&) const {}
