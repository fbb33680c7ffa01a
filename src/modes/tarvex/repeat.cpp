// Repetition blocks. PROVISIONAL stubs.
#include "modes/tarvex/repeat.h"

#include "modes/directives.h"

std::deque<SRepeatStack> RepeatStack;  // open repetition blocks, survives passes

void dirDUP() {}
void dirEDUP() {}
void ParseDirective_REPT() {}
