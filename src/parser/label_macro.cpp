// Macro headers with the macro's name in the label column, as many sources
// write them:
//
//   name: MACRO a, b        name MACRO a, b        name MACRO
//
// each define the macro `name` with the parameters that follow (none in the
// last). The header is rewritten into the statement "MACRO name a, b", so
// that the MACRO directive reads it exactly as it reads one written that way.
//
// Only a header whose label column is a macro name and whose operands are a
// parameter list is taken: "label MACRO name p" (a label in front of a macro
// header written the usual way) keeps its meaning. The alternative dialect
// rewrites its own headers before substitution and keeps its rule that a
// header without parameters is no header.
#include "parser/label_macro.h"

#include <cstring>

#include "driver/options.h"
#include "io/reader.h"
#include "parser/lexer.h"
#include "tables/macros.h"

namespace {

// The end of a name as GetID reads it (a letter or '_', then label
// characters); null when none starts at p.
char* NameEnd(char* p) {
  if (!IsLetterChar(*p) && *p != '_') return nullptr;
  while (islabchar(*p)) ++p;
  return p;
}

// Parameter names separated by commas, one trailing comma allowed: the list
// that the MACRO directive reads without a report.
bool IsParameterList(char* p) {
  SkipBlanks(p);
  while (*p) {
    p = NameEnd(p);
    if (!p) return false;
    SkipBlanks(p);
    if (*p != ',') break;
    ++p;
    SkipBlanks(p);
  }
  return !*p;
}

// The directive word MACRO in any spelling the directive table knows:
// macro, MACRO, .macro or .MACRO. Returns its end, or null. A macro called
// MACRO hides the directive here as it does everywhere.
char* MacroWordEnd(char* p) {
  char* q = p + (*p == '.');
  char* const word = q;
  if (!cmphstr(q, "macro")) return nullptr;
  if (word == p && MacroTable.MayStartWith(*word)) {
    char spelled[6];
    memcpy(spelled, word, 5);
    spelled[5] = 0;
    if (MacroTable.FindDuplicate(spelled)) return nullptr;
  }
  return q;
}

}  // namespace

bool RewriteLabelColumnMacro(char* text, char* columnEnd) {
  if (Options::IsKelvoCompatibilityMode) return false;
  if (*columnEnd != ':' && !IsBlank(*columnEnd)) return false;
  char* word = columnEnd + (*columnEnd == ':');
  SkipBlanks(word);
  if (*word != '.' && (*word | 0x20) != 'm') return false;  // no MACRO follows
  // Only now, on the rare line where the word could be MACRO, is the column
  // checked to be a name.
  if (NameEnd(text) != columnEnd) return false;
  char* const wordEnd = MacroWordEnd(word);
  if (!wordEnd || !IsParameterList(wordEnd)) return false;
  // "word name rest" is never longer than "name: word rest" or
  // "name word rest": the separator after the name pays for the blank.
  char rebuilt[LINEMAX * 2];
  const size_t nameLength = (size_t)(columnEnd - text), wordLength = (size_t)(wordEnd - word);
  const size_t restLength = strlen(wordEnd);
  if (wordLength + 1 + nameLength + restLength >= sizeof rebuilt) return false;
  char* out = rebuilt;
  memcpy(out, word, wordLength);
  out += wordLength;
  *out++ = ' ';
  memcpy(out, text, nameLength);
  out += nameLength;
  memcpy(out, wordEnd, restLength + 1);
  memcpy(text, rebuilt, wordLength + 1 + nameLength + restLength + 1);
  return true;
}
