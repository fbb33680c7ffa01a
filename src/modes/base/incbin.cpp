// INCBIN / BINARY / INSERT. PROVISIONAL stub.
#include "modes/directives.h"

void dirINCBIN() {}
