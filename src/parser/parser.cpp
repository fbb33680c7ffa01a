// Line parser. PROVISIONAL: labels are skipped and the first word goes to the
// directive table or the encoder; the complete parser replaces this.
#include "parser/parser.h"

#include <cctype>

#include "driver/errors.h"
#include "driver/messages.h"
#include "hw/cpu/cpu.h"
#include "io/listing.h"
#include "io/reader.h"
#include "parser/lexer.h"
#include "parser/substitution.h"

char* bp = nullptr;               // start of the current directive
char* LastParsedLabel = nullptr;  // full name of the last label defined
aint AddressOfMAP = 0;            // layout counter of field labels
CFunctionTable DirectivesTable;      // every directive of the selected dialects
CFunctionTable DirectivesTable_dup;  // block words seen while a repeat block records

namespace Parse {

void Init() {
  comlin = 0;
  delete[] LastParsedLabel;
  LastParsedLabel = nullptr;
  AddressOfMAP = 0;
}

void Line(bool parseLabel) {
  comnxtlin = 0;
  replacedefineteller = 0;
  lp = ReplaceDefine(line);
  if (!*lp) return CodeGen::ListFile();
  if (parseLabel) ParseLabel();
  if (SkipBlanks()) return CodeGen::ListFile();
  ParseInstruction();
  if (SkipBlanks()) return CodeGen::ListFile();
  Error(msg::Unexpected, lp, EStatus::FromPass3);
  CodeGen::ListFile();
}

void LineSafe(bool parseLabel) {
  char* savedLp = lp;
  ++CompiledCurrentLine;
  Line(parseLabel);
  lp = savedLp;
}

}  // namespace Parse

void ParseLabel() {
  if (IsBlank(*lp)) return;
  while (*lp && !IsBlank(*lp) && *lp != ':' && *lp != '=') ++lp;
  if (*lp == ':') ++lp;
}

bool ParseDirective(bool atLineStart) {
  char* start = lp;
  bp = lp;
  char* word = getinstr(lp);
  if (word && DirectivesTable.zoek(word, atLineStart)) return true;
  lp = start;
  return false;
}

void ParseInstruction() {
  if (!ParseDirective()) hw::cpu::GetOpcode();
}
