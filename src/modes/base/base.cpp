// The base directive set, registered in every dialect.
#include "modes/directives.h"
#include "modes/registry.h"
#include "parser/parser.h"

namespace modes::base {

namespace {
// Registration order matters: it decides the probe order of the name table.
const DirectiveRow BaseDirectives[] = {
    {"assert", dirASSERT},     {"byte", dirBYTE},       {"abyte", dirABYTE},
    {"abytec", dirABYTEC},     {"abytez", dirABYTEZ},   {"word", dirWORD},
    {"block", dirBLOCK},       {"dword", dirDWORD},     {"d24", dirD24},
    {"org", dirORG},           {"fpos", dirFORG},       {"map", dirMAP},
    {"align", dirALIGN},       {"module", dirMODULE},   {"size", dirSIZE},
    {"textarea", dirTEXTAREA}, {"else", dirELSE},       {"export", dirEXPORT},
    {"end", dirEND},           {"include", dirINCLUDE}, {"incbin", dirINCBIN},
    {"binary", dirINCBIN},     {"insert", dirINCBIN},   {"if", dirIF},
    {"output", dirOUTPUT},     {"define", dirDEFINE},   {"ifdef", dirIFDEF},
    {"ifndef", dirIFNDEF},     {"macro", dirMACRO},     {"struct", dirSTRUCT},
    {"dc", dirDC},             {"dz", dirDZ},           {"db", dirBYTE},
    {"dm", dirBYTE},           {"dw", dirWORD},         {"ds", dirBLOCK},
    {"dd", dirDWORD},          {"defb", dirBYTE},       {"defw", dirWORD},
    {"defs", dirBLOCK},        {"defd", dirDWORD},      {"defm", dirBYTE},
    {"endmod", dirENDMODULE},  {"endmodule", dirENDMODULE}, {"endmap", dirENDMAP},
    {"endif", dirENDIF},       {"endt", dirENDTEXTAREA}, {"endm", dirENDM},
    {"ends", dirENDS},         {"sldopt", dirSLDOPT},   // options of a debug file that is not written
};
}  // namespace

void InsertDirectives() { RegisterDirectives(DirectivesTable, BaseDirectives, false); }

}  // namespace modes::base
