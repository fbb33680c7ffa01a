// Syntax letters and the readers of the commas between and inside operand
// sets, which depend on them.
#include "hw/cpu/syntax.h"

#include <cstdio>

#include "driver/messages.h"
#include "hw/cpu/z80_build.h"
#include "io/reader.h"
#include "parser/lexer.h"

namespace hw::cpu::syntax {

Letters CommandLine;  // --syntax letters, kept for the whole run
Letters Current;      // letters in force, reset to CommandLine at every pass start

namespace {
Letters Saved[kMaxPushes];  // OPT push stack, emptied at every pass start
int SavedCount = 0;         // entries used in Saved
}  // namespace

void Apply(std::string_view letters, Letters& to, void (*unsupported)(const char* warning)) {
  bool reported[256] = {};  // an unsupported letter given twice is reported once
  for (char letter : letters) {
    if (letter == 'a') {
      to.doubleCommaSets = true;
    } else if (!reported[(unsigned char)letter]) {
      reported[(unsigned char)letter] = true;
      char text[64];
      snprintf(text, sizeof text, msg::SyntaxOptionNotSupported, letter);
      unsupported(text);
    }
  }
}

void StartPass() {
  Current = CommandLine;
  SavedCount = 0;
}

bool Push() {
  if (SavedCount == kMaxPushes) return false;
  Saved[SavedCount++] = Current;
  return true;
}

bool Pop() {
  if (!SavedCount) return false;
  Current = Saved[--SavedCount];
  return true;
}

}  // namespace hw::cpu::syntax

namespace hw::cpu::Z80 {

namespace {
// Two commas in a row, the set separator of letter a.
bool AtDoubleComma(const char* p) {
  while (IsBlank(*p)) ++p;
  return p[0] == ',' && p[1] == ',';
}
}  // namespace

bool MoreOperands() {
  if (!syntax::Current.doubleCommaSets) return comma(lp);
  if (!AtDoubleComma(lp)) return false;
  SkipBlanks(lp);
  lp += 2;
  return true;
}

bool OperandComma(char*& p) {
  if (syntax::Current.doubleCommaSets && AtDoubleComma(p)) return false;
  return comma(p);
}

}  // namespace hw::cpu::Z80
