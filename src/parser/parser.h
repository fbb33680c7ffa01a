// Line parser: label definitions, macro and structure instances, directive
// dispatch and the instruction fallback.
#pragma once
#include "driver/types.h"
#include "parser/functable.h"

extern char* bp;                // start of the current directive, quoted by messages
extern char* LastParsedLabel;   // full name of the last label defined (owned)
extern aint AddressOfMAP;       // layout counter of field labels
extern CFunctionTable DirectivesTable;
extern CFunctionTable DirectivesTable_dup;

namespace Parse {
void Init();
void Line(bool parseLabel = true);
void LineSafe(bool parseLabel = true);
}  // namespace Parse

void ParseLabel();
bool ParseDirective(bool atLineStart = false);
void ParseInstruction();
// Registration of every directive set; defined once per program.
void InsertDirectives();
