// Line parser: label definitions, macro and structure instances, directive
// dispatch and the instruction fallback.
#pragma once
#include "driver/types.h"
#include "parser/functable.h"

extern char* bp;               // start of the current directive, quoted by messages
extern char* LastParsedLabel;  // full name of the last label defined (owned)
extern aint AddressOfMAP;      // layout counter of field labels
extern CFunctionTable DirectivesTable;
extern CFunctionTable DirectivesTable_dup;

namespace Parse {
// Per-pass reset of the parser state.
void Init();
// Processes the logical line in `line`; parseLabel is false only where the
// caller has dealt with the label already.
void Line(bool parseLabel = true);
// The same for a replayed or generated line while another line is being
// processed: counts it in CompiledCurrentLine and keeps the caller's cursor
// and both substitution buffers.
void LineSafe(bool parseLabel = true);
}  // namespace Parse

// Defines the label in the first column of the substituted line at lp.
void ParseLabel();
// Runs the directive (or the "##" and ".N" prefixes) at lp; false with lp
// unchanged when there is none.
bool ParseDirective(bool atLineStart = false);
// A directive, else an instruction of the selected CPU.
void ParseInstruction();
// Registration of every directive set; defined once per program.
void InsertDirectives();
