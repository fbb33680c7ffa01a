// Macros: recording a body at MACRO, binding the arguments of a call and
// replaying the body through the line parser.
#include "tables/macros.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "driver/errors.h"
#include "driver/limits.h"
#include "driver/messages.h"
#include "io/listing.h"
#include "io/reader.h"
#include "modes/directives.h"
#include "modes/kelvo/rewrite.h"
#include "modes/tarvex/repeat.h"
#include "parser/lexer.h"
#include "parser/parser.h"
#include "tables/defines.h"
#include "tables/labels.h"

CMacroTable MacroTable;  // macros of the current pass
int ReplayDepth = 0;     // macro expansions and repeat replays now running

namespace {

int Bucket(const char* name) { return (unsigned char)name[0] & 127; }

std::string argText;  // the argument being bound; reused by every call

// The expansion prefix of local labels: this expansion's number, then the
// prefixes of the enclosing expansions, innermost first ("3.1.0").
char* MakePrefix(const char* outer) {
  char number[16];
  int n = snprintf(number, sizeof number, "%d", macronummer++);
  size_t outerLength = outer ? strlen(outer) + 1 : 0;
  char* prefix = new (std::nothrow) char[(size_t)n + outerLength + 1];
  if (!prefix) Error(msg::NoEnoughMemory, nullptr, EStatus::Fatal, -1);
  memcpy(prefix, number, (size_t)n + 1);
  if (outer) {
    prefix[n] = '.';
    memcpy(prefix + n + 1, outer, outerLength);
  }
  return prefix;
}

// One argument: <text>, nothing before a comma, or the text up to the next
// comma or the line end (trailing blanks kept). False when none is left.
bool ReadArgument(char*& p) {
  argText.clear();
  SkipBlanks(p);
  if (!*p) return false;
  if (*p == '<') return GetBracketedText(p, argText);
  while (*p && *p != ',') argText += *p++;
  return true;
}

// Binds every parameter of the macro to the call's arguments at p.
bool BindArguments(const CMacroTableEntry& macro, char*& p) {
  for (CStringsList* param = macro.params; param; param = param->next) {
    if (!ReadArgument(p)) return false;
    CountText(TABLE_ENTRY_COST);
    MacroDefineTable.AddMacro(param->string, argText.c_str());
    SkipBlanks(p);
    if (!param->next) break;
    if (*p != ',') return false;
    ++p;
  }
  SkipBlanks(p);
  if (*p == ',') ++p;
  SkipBlanks(p);
  if (*p) Error(msg::TooManyArgumentsForMacro, macro.name, EStatus::FromPass2);
  return true;
}

// MACRO name p1, p2, ...: the parameter names after the macro name.
void ReadParameters(CMacroTableEntry& macro, char*& p) {
  CStringsList** tail = &macro.params;
  SkipBlanks(p);
  while (*p) {
    char* id = GetID(p);
    if (!id) {
      Error("Illegal macro argument", p, EStatus::FirstPass);
      p += strlen(p);
      return;
    }
    *tail = new CStringsList(id);
    tail = &(*tail)->next;
    SkipBlanks(p);
    if (*p != ',') break;
    ++p;
    SkipBlanks(p);
  }
  if (*p) Error(msg::Unexpected, p, EStatus::FirstPass);
}

// Feeds the body to the line parser; conditionals and nested calls inside it
// take their lines from the same list. An END in the body ends the replay
// too, as it ends the reading of a file.
void ReplayBody(CStringsList* body) {
  char savedLine[LINEMAX];
  CopyCut(savedLine, sizeof savedLine, line);
  bool savedLijst = lijst;
  CStringsList* savedLijstp = lijstp;
  bool savedListmacro = listmacro;
  listmacro = lijst = true;
  lijstp = body;
  ++ReplayDepth;
  while (lijstp && IsRunning) {
    CountReplayedLine(lijstp->string);
    CopyCut(line, LINEMAX, lijstp->string);
    lijstp = lijstp->next;
    Parse::LineSafe(true);
  }
  --ReplayDepth;
  CopyCut(line, LINEMAX, savedLine);
  lijstp = savedLijstp;
  lijst = savedLijst;
  listmacro = savedListmacro;
}

}  // namespace

CMacroTableEntry::CMacroTableEntry(const char* nname, CMacroTableEntry* nnext)
    : name(new char[strlen(nname) + 1]), params(nullptr), body(nullptr), next(nnext) {
  strcpy(name, nname);
}

CMacroTableEntry::~CMacroTableEntry() {
  delete[] name;
  delete params;
  delete body;
  CMacroTableEntry* rest = next;
  while (rest) {
    CMacroTableEntry* after = rest->next;
    rest->next = nullptr;
    delete rest;
    rest = after;
  }
}

CMacroTable::CMacroTable() : macros(nullptr) { memset(firstCharUsed, 0, sizeof firstCharUsed); }

CMacroTable::~CMacroTable() { delete macros; }

void CMacroTable::Init() {
  memset(firstCharUsed, 0, sizeof firstCharUsed);
  byName.clear();
  delete macros;
  macros = nullptr;
}

CMacroTableEntry* CMacroTable::Find(const char* name) const {
  if (!firstCharUsed[Bucket(name)]) return nullptr;
  auto found = byName.find(name);
  return found == byName.end() ? nullptr : found->second;
}

bool CMacroTable::FindDuplicate(const char* name) const { return Find(name) != nullptr; }

void CMacroTable::Add(const char* name, char*& p) {
  if (FindDuplicate(name)) {
    Error("Duplicate macroname", name, EStatus::FirstPass);
    return;
  }
  macros = new CMacroTableEntry(name, macros);
  byName.emplace(macros->name, macros);
  firstCharUsed[Bucket(name)] = true;
  ReadParameters(*macros, p);
  CodeGen::ListFile();
  if (!ReadFileToCStringsList(macros->body, "endm")) Error("Unexpected end of macro", nullptr, EStatus::FirstPass);
  insideKelvoStyleMacroDefinition = false;
}

int CMacroTable::Emit(const char* name, char*& p) {
  CMacroTableEntry* macro = Find(name);
  if (!macro) return 0;
  // Counted against the same bound as repeat replays, so that a macro that
  // calls itself stops here instead of exhausting the stack.
  if (ReplayDepth >= MAX_REPLAY_DEPTH) Error(msg::ReplaysNestedTooDeep, macro->name, EStatus::Fatal, 2);
  char* outerPrefix = macrolabp;
  char* prefix = MakePrefix(outerPrefix);
  if (!outerPrefix) MacroDefineTable.Init();
  CDefineTableEntry* outerArgs = MacroDefineTable.getdefs();
  macrolabp = prefix;
  bool bound = BindArguments(*macro, p);
  if (bound) {
    lp = p;
    CodeGen::ListFile();
    ReplayBody(macro->body);
    donotlist = true;
  } else {
    Error(msg::NotEnoughArgumentsForMacro, macro->name, EStatus::FromPass2);
    p += strlen(p);
    lp = p;
  }
  MacroDefineTable.setdefs(outerArgs);
  macrolabp = outerPrefix;
  delete[] prefix;
  return bound ? 2 : 1;
}

// MACRO name [param {, param}]
void dirMACRO() {
  if (lijst) Error("[MACRO] No macro definitions allowed here", nullptr, EStatus::Fatal, 2);
  char* name = GetID(lp);
  if (!name || !*name) {
    Error("[MACRO] Illegal macroname", nullptr, EStatus::FirstPass);
    return;
  }
  MacroTable.Add(name, lp);
}

// ENDM
// Outside a definition it closes an open repeat block, if any.
void dirENDM() {
  insideKelvoStyleMacroDefinition = false;
  if (!RepeatStack.empty() && !RepeatStack.back().replaying) return dirEDUP();
  Error("[ENDM] End macro without macro", nullptr, EStatus::FromPass2);
}
