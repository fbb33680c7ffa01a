// Script block lines for the script directive and for the recorders of
// macro and repeat bodies, which keep them whole so that a replayed block
// runs the text that was written.
#include "io/script_block.h"

#include "io/reader.h"
#include "parser/functable.h"
#include "parser/lexer.h"
#include "parser/parser.h"
#include "tables/defines.h"

char* FindScriptEnd(char* text) {
  for (char* p = text; *p; ++p) {
    if (p > text && (islabchar(p[-1]) || p[-1] == '_')) continue;
    char* q = *p == '.' ? p + 1 : p;
    if (cmphstr(q, "endlua")) return p;
  }
  return nullptr;
}

bool IsScriptStart(const char* text) {
  char* p = const_cast<char*>(text);
  SkipBlanks(p);
  if (*p == '.') ++p;
  return cmphstr(p, "lua") && DirectivesTable.Find("lua");
}

bool ReadScriptLine() {
  if (!lijst) return ReadLine(false);
  if (!IsRunning || !lijstp) return false;
  CopyCut(line, LINEMAX, lijstp->string);
  lijstp = lijstp->next;
  return true;
}
