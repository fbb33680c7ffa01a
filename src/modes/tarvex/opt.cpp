// OPT: options changed from within the source, for the rest of the pass or
// until a pop. Each pass starts again with the options of the command line.
#include <cstring>
#include <string_view>

#include "driver/errors.h"
#include "driver/messages.h"
#include "hw/cpu/syntax.h"
#include "io/reader.h"
#include "modes/directives.h"
#include "parser/lexer.h"

namespace {

namespace syntax = hw::cpu::syntax;
static_assert(syntax::kMaxPushes == 64, "the message below names the limit");

// Shown once, in pass 1, where the OPT line stands.
void WarnUnsupportedLetter(const char* warning) { Warning(warning, nullptr, EStatus::FirstPass); }

// The letters of "--syntax=LETTERS" (also with one dash) at p, up to the next
// blank, and p past them; false with p unchanged when p holds no such operand.
bool SyntaxOperand(char*& p, std::string_view& letters) {
  for (const char* prefix : {"--syntax=", "-syntax="}) {
    size_t length = strlen(prefix);
    if (strncmp(p, prefix, length)) continue;
    char* start = p + length;
    for (p = start; *p && !IsBlank(*p);) ++p;
    letters = std::string_view(start, p - start);
    return true;
  }
  return false;
}

// One operand at lp, which it passes; false after a message.
bool OptOperand() {
  std::string_view letters;
  if (cmphstr(lp, "push")) {
    if (syntax::Push()) return true;
    Error("[OPT] Over 64 nested pushes", nullptr, EStatus::FromPass2);
  } else if (cmphstr(lp, "pop")) {
    if (syntax::Pop()) return true;
    Error("[OPT] pop without push", nullptr, EStatus::FromPass2);
  } else if (cmphstr(lp, "reset")) {
    syntax::Current = syntax::Letters();
    return true;
  } else if (char* start = lp; SyntaxOperand(lp, letters)) {
    if (!letters.empty()) {
      syntax::Apply(letters, syntax::Current, WarnUnsupportedLetter);
      return true;
    }
    Error(msg::OptSyntaxError, start, EStatus::FromPass3OncePerLine);
  } else {
    Error("[OPT] Unsupported operand", lp, EStatus::FromPass3OncePerLine);
  }
  lp += strlen(lp);
  return false;
}

}  // namespace

// OPT operand [operand ...]   with operand push | pop | reset | --syntax=LETTERS
void dirOPT() {
  if (SkipBlanks()) return Error(msg::OptSyntaxError, nullptr, EStatus::FromPass3OncePerLine);
  do {
    if (!OptOperand()) return;
  } while (!SkipBlanks());
}
