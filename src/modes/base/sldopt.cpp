// SLDOPT: the options of a source-level debug file for debuggers. Sources
// written for assemblers that write such a file carry these lines; Zelmar
// writes none, so the line is read and changes nothing, in every dialect.
#include <cstring>

#include "modes/directives.h"
#include "parser/lexer.h"

// SLDOPT keyword [argument {, argument}]
void dirSLDOPT() { lp += strlen(lp); }
