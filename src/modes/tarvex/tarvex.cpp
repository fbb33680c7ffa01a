// The extended directive set (--tarvex-mode) and the words the repetition
// recorder looks for.
#include "driver/options.h"
#include "modes/directives.h"
#include "modes/registry.h"
#include "parser/parser.h"

namespace modes::tarvex {

namespace {
// Synonyms share one handler: rept and dup both reach dirDUP, and unphase, dephase and ent all
// reach dirENDTEXTAREA.
const DirectiveRow ExtendedDirectives[] = {
    {"display", dirDISPLAY},     {"inchob", dirINCHOB},       {"inctrd", dirINCTRD},
    {"shellexec", dirSHELLEXEC}, {"ifn", dirIFN},             {"ifused", dirIFUSED},
    {"ifnused", dirIFNUSED},     {"undefine", dirUNDEFINE},   {"defarray", dirDEFARRAY},
    {"rept", dirDUP},            {"dup", dirDUP},             {"disp", dirTEXTAREA},
    {"phase", dirTEXTAREA},      {"ent", dirENDTEXTAREA},     {"unphase", dirENDTEXTAREA},
    {"dephase", dirENDTEXTAREA}, {"page", dirPAGE},           {"slot", dirSLOT},
    {"encoding", dirENCODING},   {"labelslist", dirLABELSLIST}, {"edup", dirEDUP},
    {"endr", dirEDUP},           {"device", dirDEVICE},
    {"opt", dirOPT},
};
// A recording block keeps its lines raw and only searches them for these words, so a new synonym
// of dup or edup must go in both tables, or nested blocks would be miscounted.
const DirectiveRow RepeatRecorderDirectives[] = {
    {"dup", dirDUP}, {"edup", dirEDUP}, {"endr", dirEDUP}, {"rept", dirDUP}, {"endm", dirENDM},
};
}  // namespace

void InsertDirectives() {
  // The mode flag is read only at registration, so it must be set before this call; without it
  // neither table gains a word here.
  if (!Options::IsTarvexCompatibilityMode) return;
  RegisterDirectives(DirectivesTable, ExtendedDirectives, false);
  RegisterDirectives(DirectivesTable_dup, RepeatRecorderDirectives, false);
}

}  // namespace modes::tarvex
